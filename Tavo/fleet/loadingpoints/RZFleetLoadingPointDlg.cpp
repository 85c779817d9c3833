#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <span>

namespace
{

constexpr int kPointMargin = 20;
constexpr int kPointCaption = 80;
constexpr int kPointRow = 32;

// The rows of the form, each with its top below the margin: the name (which every point needs)
// and the phone side by side, then the address, then the remark.
struct PointRow {
    int top;
    std::span<const FormField> fields;
};
const FormField kNameRow[] = {{.name = "name", .colour = FieldColour::Required}, {.name = "phone"}};
const FormField kAddressRow[] = {{.name = "address"}};
const FormField kPointRemarkRow[] = {{.name = "remark"}};
const PointRow kPointRows[] = {{0, kNameRow}, {40, kAddressRow}, {72, kPointRemarkRow}};

} // namespace

CRZFleetLoadingPointDlg::CRZFleetLoadingPointDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = "RZ_LOADING_POINT";
    m_apiPaths[kPathMainQuery] = "/api/queryFleetLoadingPoint";
    m_apiPaths[kPathInsert] = "/api/insertFleetLoadingPoint";
    m_apiPaths[kPathUpdate] = "/api/updateFleetLoadingPoint";
    m_buttonMargin[3] = 56;
}

std::unique_ptr<CMyDialog> CRZFleetLoadingPointDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZFleetLoadingPointDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    editor->m_unloading = args.GetField("unloading") == "1";
    if (args.HasField("loading_point_id"))
        editor->m_record.SetValue("loading_point_id", args.GetField("loading_point_id"));
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CRZFleetLoadingPointDlg::OnInitDialog()
{
    if (m_unloading) {
        m_tableName = "RZ_UNLOADING_POINT";
        m_apiPaths[kPathMainQuery] = "/api/queryFleetUnloadingPoint";
        m_apiPaths[kPathInsert] = "/api/insertFleetUnloadingPoint";
        m_apiPaths[kPathUpdate] = "/api/updateFleetUnloadingPoint";
    }
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        m_captionText = m_unloading ? "新建卸货点" : "新建装货点";
    } else {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
        m_captionText = m_unloading ? "卸货点信息" : "装货点信息";
        ReloadRecord(CString());
    }
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

void CRZFleetLoadingPointDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 600;
    const int margin = kPointMargin;
    const int t = kPointMargin;
    const int valueWidth = (width - 2 * margin) / 2 - kPointCaption;
    const CControlItem* definition = theTableContainer.FindTable(m_unloading ? "ui_table_rz_unloading_point"
                                                                             : "ui_table_rz_loading_point");
    CControlItem* form = FindItem(m_tableName);
    if (form != nullptr)
        return;
    form = NewFormItem(m_tableName, "table");
    (void)form->AddHiddenId("id", CString());
    if (m_unloading)
        (void)form->AddHiddenId("loading_point_id", m_record.GetValue("loading_point_id"));
    const FormGrid grid{.left = margin,
                        .top = t,
                        .captionWidth = kPointCaption,
                        .valueWidth = valueWidth,
                        .rowHeight = kPointRow};
    for (const PointRow& row : kPointRows) {
        for (size_t place = 0; place < row.fields.size(); ++place) {
            const FormField& field = row.fields[place];
            const CControlItem* column = definition != nullptr ? definition->FindItemSz(field.name) : nullptr;
            auto* item = new CControlItem;
            item->name = field.name;
            item->type = field.kind;
            item->db_type = "string";
            item->displayname = (column != nullptr ? column->displayname : CString(field.name)) + ":";
            item->length = column != nullptr ? column->length : 64;
            const int x = grid.CellLeft(static_cast<int>(place));
            const int y = grid.top + row.top;
            item->name_rc.SetRect(x, y, x + grid.captionWidth, y + grid.rowHeight);
            item->value_rc.SetRect(x + grid.captionWidth, y, x + grid.CellWidth(), y + grid.rowHeight);
            item->namealign = kAlignRight;
            if (field.colour == FieldColour::Required)
                item->valuealign |= kAlignRequired;
            if (!form->AddChild(item))
                delete item;
        }
    }
    AddItem(form);
    StyleInfoItems(form);
    AddEditExitButtons(true, false);
}
