/*
 * Shows one warehouse as a single-column form, locked for a stored record until it is modified and
 * open for a new one. OnInitDialog builds the form, then either reloads the record or presets the
 * current department. The department combo holds an id: ShowRowInForm puts the id into the row
 * before it is shown, and OnSaveItems turns it back into an id and a name before it is sent.
 * m_editNew and m_editModify decide both the locking after a query and the state of the modify
 * button.
 */
#include "Tavo/wms/warehouses/WarehouseInfoDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <string>
#include <string_view>

namespace
{

constexpr FieldColour kRequired = FieldColour::Required;

// The order here is the order of the rows on the form, and RowOf relies on it to place the unit
// labels: "length" is entry 4, counted from 0. The same table also drives the colouring, so a
// field added here is placed and coloured together.
constexpr FormField kWarehouseInfoFields[] = {
    {.name = "code", .colour = kRequired},
    {.name = "name", .colour = kRequired},
    {.name = "warehouse_type", .kind = "combo", .fmt = kFmtReadOnly, .colour = kRequired},
    {.name = "department_name", .kind = "combo", .fmt = kFmtReadOnly, .colour = kRequired},
    {.name = "length"},
    {.name = "width"},
    {.name = "height"},
    {.name = "space"},
    {.name = "address"},
    {.name = "contact"},
    {.name = "mobile"},
    {.name = "phone"},
    {.name = "fax"},
};
// The measures given in metres, with the unit after the value.
constexpr const char* kInMetres[] = {"length", "width", "height"};

// An unknown name gives the number of fields, 13, which is one past the last row, so callers
// should pass only names from the table.
int RowOf(std::string_view name)
{
    int row = 0;
    while (row < static_cast<int>(std::size(kWarehouseInfoFields)) && name != kWarehouseInfoFields[row].name)
        ++row;
    return row;
}

// The login's department of that id by name (UTF-8); empty when there is none.
std::string DepartmentName(const CString& id)
{
    if (const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList()) {
        for (const auto& department : departments->children) {
            // An empty id matches nothing, even if a department in the list has no id of its own.
            if (!id.IsEmpty() && department->GetChildValue("id") == id.str())
                return department->GetChildValue("name");
        }
    }
    return {};
}

// The login's departments as the combo's own entries: chosen by id, shown by name; the name
// goes with the id when the warehouse is saved.
void OfferLoginDepartments(CControlItem& combo)
{
    combo.table_name.Empty();
    // Stored by code (the id), shown by its text.
    combo.fmt |= kFmtCoded;
    // These are the child names read from each department below, so the combo's code is the id and
    // its text is the name.
    combo.table_code_item_name = "id";
    combo.table_descr_item_name = "name";
    if (const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList()) {
        for (const auto& department : departments->children) {
            const std::string id = department->GetChildValue("id");
            // The display text is converted to GBK for the control. DepartmentName skips this
            // conversion because its result goes into the request, not onto the screen.
            const std::string name = platform::Utf8ToGbkString(department->GetChildValue("name"));
            (void)combo.AddItem(id.c_str(), name.c_str(), id.c_str(), nullptr, nullptr, 0);
        }
    }
}

} // namespace

CWarehouseInfoDlg::CWarehouseInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "仓库信息";
    m_tableName = "WAREHOUSE";
    m_profileSection = "warehouse_info";
    m_apiPaths[kPathMainQuery] = "/api/queryWarehouse";
    m_apiPaths[kPathInsert] = "/api/insertWarehouse";
    m_apiPaths[kPathUpdate] = "/api/updateWarehouse";
    m_buttonMargin[0] = 30;
    m_buttonMargin[1] = 30;
    m_buttonMargin[3] = 30;
}

std::unique_ptr<CMyDialog> CWarehouseInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CWarehouseInfoDlg>(args);
    // The record id is set only when the opener passes one.
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    // Not scaled: the form's rows are laid out for exactly this size.
    editor->SetDialogSize(args.width > 0 ? args.width : 400, args.height > 0 ? args.height : 560);
    return editor;
}

void CWarehouseInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_warehouse");
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    // The hidden fields carry the keys that the user does not edit. department_id is separate from
    // the visible department_name, and OnSaveItems brings the two into line.
    for (const char* name : {"id", "department_id"})
        (void)AddHiddenField(*form, name, CString(), HiddenOnReset::Cleared);
    // At 32 a row the 13 fields take 416 of the default height of 560, which leaves room for the
    // margins and the buttons. A further field needs a taller dialog.
    const FormGrid grid{.left = m_buttonMargin[0],
                        .top = m_buttonMargin[1],
                        .captionWidth = 100,
                        .valueWidth = 180,
                        .rowHeight = 32,
                        .fieldHeight = 28};
    (void)PlaceFormColumn(*this, *form, layout, grid, kWarehouseInfoFields, 0);
    // The entries have to be in the combo before a stored or preset id can be shown by its name.
    if (CControlItem* department = form->FindItemSz("department_name"))
        OfferLoginDepartments(*department);
    for (const char* name : kInMetres) {
        const int row = RowOf(name);
        (void)AddTextItem(grid.CellLeft(1) + 4, grid.RowTop(row), 30, grid.FieldHeight(),
                          (std::string(name) + "_unit").c_str(), "米");
    }
    StyleFormItems(form);
    AdoptChildren(form);
    ColourFormFields(*form, kWarehouseInfoFields);
    AddEditExitButtons(true, false);
}

BOOL CWarehouseInfoDlg::OnInitDialog()
{
    // The form must exist before the base initialises the dialog and before a record is loaded
    // into it.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // A stored record is locked at once, so it cannot be edited while its query runs.
    // OnQueryFinished locks it again after the reply has filled it.
    if (!m_editNew) {
        ReloadRecord(CString());
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    }
    // The preset is an id, not a name, because the combo is coded. It applies to a new warehouse
    // only.
    if (CControlItem* department = FindItemIn(m_tableName, "department_name");
        department != nullptr && m_editNew)
        department->SetValue(DialogEnvironment().GetCurrentDepartmentId());
    UpdateButtons();
    return TRUE;
}

void CWarehouseInfoDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // The stored record names its department; the combo chooses it by id.
    if (row != nullptr && form != nullptr && form->name == m_tableName) {
        // The row itself is changed, and before the base call, because the base fills the form
        // from it. With department_id "12" the combo receives "12"; without an id, the stored
        // department_name stays as it is.
        const std::string id = row->GetChildValue("department_id");
        if (!id.empty())
            row->SetChildValue("department_name", id);
    }
    CRZBaseDlg::ShowRowInForm(form, row);
}

void CWarehouseInfoDlg::OnQueryFinished(int code, const char* tag)
{
    // The base goes first, since locking before it would be undone when it fills the form. Failed
    // queries and those tagged for another item leave the lock alone.
    CRZBaseDlg::OnQueryFinished(code, tag);
    // Filling the form from the stored record leaves it open: seen, it stays locked.
    if (code == 0 && tag != nullptr && m_tableName == tag && !m_editNew && !m_editModify) {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    }
}

void CWarehouseInfoDlg::OnModify(int code, int id)
{
    // The button may be there for a user without the right: it unlocks nothing then.
    if (!HasPermission("wms_warehouse_update"))
        return;
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, TRUE);
    CRZBaseDlg::OnModify(code, id);
    // Refreshed last, so the buttons follow the edit flags as the base left them.
    UpdateButtons();
}

void CWarehouseInfoDlg::OnSaveItems(CAPPParamItem* request)
{
    // Only the first item is completed, as the form holds one warehouse. A request without items
    // is left untouched.
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* record =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    const CControlItem* department = FindItemIn(m_tableName, "department_name");
    if (record == nullptr || department == nullptr)
        return;
    // The combo holds the department's id: the record carries the id and the name beside it.
    const CString id = department->GetValue();
    // If the combo holds "12" for a department named "North", the record gets department_id "12"
    // and department_name "North". Without this step the name field would carry the id.
    record->SetChildValue("department_id", id.str());
    record->SetChildValue("department_name", DepartmentName(id));
}

void CWarehouseInfoDlg::UpdateButtons()
{
    // The base sets the buttons first, so that the rule below has the last word on the modify
    // button.
    CRZBaseDlg::UpdateButtons();
    const bool viewing = !m_editNew && !m_editModify;
    EnableItemById(kCmdModify, viewing && HasPermission("wms_warehouse_update") ? TRUE : FALSE);
}
