#include "Tavo/admin/settings/MyInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kInfoFirstRow = 40;
constexpr int kInfoRowHeight = 40;
constexpr int kInfoCaptionWidth = 100;
constexpr UINT kInfoStoredCode = 0x202;
constexpr UINT kInfoStoredCodeList = kFmtCoded | kFmtReadOnly | kFmtFramed;
constexpr UINT kInfoRowFlags = kFmtTransparent | kFmtFramed;

// Row by row, left field before right; each with the marks it adds to its column's.
constexpr FormField kInfoFields[] = {
    {.name = "username", .fmt = kFmtReadOnly},
    {.name = "name"},
    {.name = "user_type", .fmt = kFmtReadOnly},
    {.name = "display_name"},
    {.name = "sex", .kind = "combo", .fmt = kInfoStoredCode},
    {.name = "birthday", .kind = "date"},
    {.name = "email"},
    {.name = "mobile_bk"},
    {.name = "address"},
    {.name = "city"},
    {.name = "evaluate", .fmt = kFmtReadOnly},
    {.name = "likes", .fmt = kFmtReadOnly},
    {.name = "vehicle_number"},
    {.name = "vehicle_type", .kind = "combo", .fmt = kInfoStoredCode},
    {.name = "vehicle_license"},
    {.name = "driving_license"},
};

} // namespace

CMyInfoSubDlg::CMyInfoSubDlg(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    RegisterChildPageTemplate();
    SetUpRecordEditor(*this, "我的信息", kForm, "/api/queryMe", "/api/updateMe", "/api/updateMe");
    m_editModify = 1;
    m_buttonMargin[1] = kInfoFirstRow;
}

BOOL CMyInfoSubDlg::OnInitDialog()
{
    OnLayout();
    CMyDialog::OnInitDialog();
    // The boxes offer their fixed choices and the vehicle types once their windows exist.
    for (const char* name : {"sex", "vehicle_type", "font_size"})
        if (CControlItem* combo = FindItemIn(kForm, name); combo != nullptr && combo->window != nullptr)
            item_windows::FillComboFromLookup(*combo);
    CAPPParamItem params;
    params.AddChild("items", "");
    // The branch the user works in, as the framework put it into the record.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kForm, &params, 0, 1, 1);
    UpdateButtons();
    return TRUE;
}

void CMyInfoSubDlg::BuildRows(CControlItem* form, int valueWidth)
{
    const UITableDef* table = theTableContainer.FindUITable("ui_table_user_info");
    bool made = false;
    for (const FormField& field : kInfoFields) {
        if (form->FindItem(field.name) != nullptr)
            continue;
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, 0, 0, kInfoCaptionWidth, valueWidth, kInfoRowHeight,
                             true);
        item->fmt |= field.fmt;
        if (std::string(field.name) == "username" && theSession != nullptr)
            item->value = theSession->userName;
        if (std::string(field.name) == "sex") {
            (void)item->AddItem("1", "男", "1", nullptr, nullptr, 0);
            (void)item->AddItem("2", "女", "2", nullptr, nullptr, 0);
        }
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        made = true;
    }
    if (made) {
        for (CControlItem* item : form->GetChildren()) {
            item->namealign = kAlignRight | (item->namealign & kAlignTop);
            item->valuealign = kAlignLeft | (item->valuealign & kAlignMultiLine);
            item->fmt |= kInfoRowFlags;
            item->value_color = kPaletteValueText;
        }
    }
    if (form->FindItem("font_size") == nullptr) {
        auto* size = new CControlItem;
        size->name = "font_size";
        (void)ApplyColumnDef(size, table, "combo", 0, 0, kInfoCaptionWidth, valueWidth, kInfoRowHeight, true);
        size->fmt |= kInfoStoredCodeList;
        (void)size->AddItem("0", "小", "0", nullptr, nullptr, 0);
        (void)size->AddItem("1", "中", "1", nullptr, nullptr, 0);
        (void)size->AddItem("2", "大", "2", nullptr, nullptr, 0);
        size->namealign = kAlignRight;
        if (!form->AddChild(size))
            delete size;
    }
}

void CMyInfoSubDlg::OnLayout()
{
    m_buttonMargin[0] = 20;
    const auto [width, height] = RequestedSizeOr(*this, 800, 700);
    const int valueWidth = (width - 60) / 2 - 100;
    CControlItem* form = FindItem(kForm);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = kForm;
        form->table_name = kForm;
        form->ui_table = "ui_table_user_info";
        form->db_type = "table";
        form->type = "table";
        form->alias = "ui";
        form->bk_color = kPaletteCanvas;
        form->text_color = kPaletteTitleText;
        form->namealign = kAlignCenter;
        form->valuealign = kAlignCenter;
        form->name_font_name = "微软雅黑";
        form->value_font_name = "微软雅黑";
        AddItem(form);
        (void)form->AddItem("id", nullptr, nullptr, "id", nullptr, 0);
    }
    form->name_rc.SetRect(0, 0, width, 0);
    form->value_rc.SetRect(0, 0, width, height);
    BuildRows(form, valueWidth);
    for (size_t i = 0; i < std::size(kInfoFields); ++i) {
        CControlItem* item = form->FindItem(kInfoFields[i].name);
        if (item == nullptr)
            continue;
        const int row = static_cast<int>(i / 2);
        const int y = kInfoFirstRow + kInfoRowHeight * row;
        const int x = i % 2 == 0 ? 10 : valueWidth + 110;
        item->name_rc.SetRect(x, y, x + kInfoCaptionWidth, y + kInfoRowHeight);
        item->value_rc.SetRect(x + kInfoCaptionWidth, y, x + kInfoCaptionWidth + valueWidth,
                               y + kInfoRowHeight);
    }
    if (CControlItem* size = form->FindItem("font_size")) {
        size->name_rc.SetRect(10, 360, 110, 400);
        size->value_rc.SetRect(110, 360, 110 + valueWidth, 400);
    }
    if (CControlItem* save = FindItemById(kCmdSave))
        save->value_rc.SetRect((width - 80) / 2, 440, (width - 80) / 2 + 80, 472);
    else
        (void)AddButtonItem("save_button", "保存", kCmdSave, (width - 80) / 2, 440, 80, 32);
    if (HasPermission("change_password")) {
        if (CControlItem* change = FindItemById(kCmdChangePassword))
            change->value_rc.SetRect(width - 100, 440, width - 20, 466);
        else
            (void)AddButtonItem("small_button", "修改密码", kCmdChangePassword, width - 100, 440, 80, 26);
    }
    CMyDialog::OnLayout();
}

void CMyInfoSubDlg::UpdateButtons()
{
    EnableItemById(kCmdSave, m_pendingChanges > 0 ? TRUE : FALSE);
}

int CMyInfoSubDlg::ClampFontSize(const CString& value)
{
    const std::string text = value.str();
    if (text.size() != 1 || text[0] < '0' || text[0] > '2')
        return 0;
    return text[0] - '0';
}

void CMyInfoSubDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    // The page stays open for editing: the framework closes a saved form, this one opens again.
    m_editModify = 1;
    if (CControlItem* form = FindItem(kForm))
        item_windows::Enable(*form, TRUE);
    if (code != 0 || theSession == nullptr)
        return;
    const CString size = GetItemValue(kForm, "font_size");
    if (size.IsEmpty())
        return;
    theSession->SetFontSize(ClampFontSize(size));
}

void CMyInfoSubDlg::FormatRecord(CAPPParamItem* row)
{
    // The framework turns the sex code into its word for the lists; the code box would then
    // find no choice for it, show nothing and save an empty sex.
    const CAPPParamItem* sex = row != nullptr ? row->FindChild("sex") : nullptr;
    const std::string code = sex != nullptr ? sex->value : std::string();
    CMyDialog::FormatRecord(row);
    if (sex != nullptr)
        row->SetChildValue("sex", code);
}

int CMyInfoSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdChangePassword) {
        OpenPasswordDialog();
        return 1;
    }
    return CMyDialog::OnCommandId(code, id);
}

void CMyInfoSubDlg::OpenPasswordDialog()
{
    DialogOpenArgs args = FittedOpenArgs(*this, 350, 260);
    args.SetField("username", theSession != nullptr ? theSession->userName : CString());
    (void)OpenDialogModal("CChangePasswordDlg", args);
}
