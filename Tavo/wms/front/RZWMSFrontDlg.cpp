#include "Tavo/wms/front/RZWMSFrontDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include "src/text/StrUtil.h"

namespace
{

constexpr int kFrontLabel = 80;
constexpr int kFrontRow = 32;
constexpr int kFrontGap = 20;

struct FrontField {
    const char* name;
    int row;
    bool right; // the second field of its row
    bool wide;  // as wide as both halves: 2V + 80
    bool required;
};

constexpr FrontField kFrontFields[] = {
    {"front_number", 0, false, false, true}, {"front_name", 0, true, false, true},
    {"address", 1, false, true, false},      {"remark", 2, false, true, false},
    {"lng", 3, false, false, false},         {"lat", 3, true, false, false},
    {"head", 4, false, false, false},
};

} // namespace

CRZWMSFrontDlg::CRZWMSFrontDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = " 前置仓信息";
    m_tableName = "WMS_FRONT";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSFront";
    m_apiPaths[kPathInsert] = "/api/insertWMSFront";
    m_apiPaths[kPathUpdate] = "/api/updateWMSFront";
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 50;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZWMSFrontDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZWMSFrontDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    const CSize size = editor->FitSizeToScreen(args.width > 0 ? args.width : 600, args.height > 0 ? args.height : 500);
    editor->SetDialogSize(size.cx, size.cy);
    return editor;
}

void CRZWMSFrontDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_front");
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    for (const char* name : {"id", "department_id"})
        (void)AddHiddenField(*form, name, CString(), HiddenOnReset::Cleared);
    const int left = m_buttonMargin[0];
    const int value = (m_requestedWidth - 2 * left - kFrontGap) / 2 - kFrontLabel;
    for (const FrontField& field : kFrontFields) {
        auto* item = new CControlItem;
        item->name = field.name;
        const int x = field.right ? left + kFrontLabel + value + kFrontGap : left;
        const int y = m_buttonMargin[1] + field.row * kFrontRow;
        const int width = field.wide ? 2 * value + kFrontLabel : value;
        (void)ApplyColumnDef(item, layout, "edit", x, y, kFrontLabel, width, kFrontRow - 4, true);
        // The edit takes no more than its column holds.
        if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field.name) : nullptr)
            item->length = column->length;
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);
    AdoptChildren(form);
    for (const FrontField& field : kFrontFields) {
        if (CControlItem* item = form->FindItemSz(field.name); item != nullptr && field.required) {
            item->text_color = kPaletteRequiredCaption;
            item->value_color = kPaletteRequiredCaption;
        }
    }
    AddEditExitButtons(true, false);
}

BOOL CRZWMSFrontDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        if (CControlItem* department = FindItemIn(m_tableName, "department_id"))
            department->SetValue(DialogEnvironment().GetCurrentDepartmentId());
    }
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}
