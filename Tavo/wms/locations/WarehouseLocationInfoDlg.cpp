/*
 * Shows one storage location for viewing, editing or creation, with the mode taken from m_editNew
 * and m_editModify. OnInitDialog first builds the form, then reloads a saved record and queries
 * the choices for the zone and lane combos. The same location query serves all three requests,
 * told apart by their parameters and target names. UpdateButtons and OnModify tie the step from
 * viewing to editing to the update permission.
 */
#include "Tavo/wms/locations/WarehouseLocationInfoDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// Part of the 130 that BuildForm subtracts from the dialog width. At 320 the value is 190 wide and
// ends at 10 + 80 + 190 = 280, leaving 40 on the right.
constexpr int kLocationInfoCaption = 80;
constexpr int kLocationInfoRowHeight = 32;

// Used twice in BuildForm, for placing the fields and for colouring them, so a field added here
// takes part in both.
constexpr FormField kLocationInfoFields[] = {
    {.name = "warehouse_name", .colour = FieldColour::Required},
    {.name = "locator_type", .kind = "combo"},
    {.name = "use_type", .kind = "combo"},
    {.name = "code", .colour = FieldColour::Required},
    {.name = "x"},
    {.name = "y"},
    {.name = "z"},
    {.name = "pk_path"},
    {.name = "c_num"},
    {.name = "zone", .kind = "combo"},
    {.name = "lane", .kind = "combo"},
};

// The session's name of the warehouse; empty when the session has no such warehouse.
CString SessionWarehouseName(const CString& id)
{
    // Without a warehouse list the name is empty. An empty id is never compared, so it cannot
    // match a list entry that lacks an id.
    if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
        for (const auto& warehouse : warehouses->children) {
            if (!id.IsEmpty() && warehouse->GetChildValue("id") == id.str())
                return CString(warehouse->GetChildValue("name").c_str());
        }
    }
    return {};
}

} // namespace

// The first two button margins also serve as the left and top of the field grid in BuildForm.
CWarehouseLocationInfoDlg::CWarehouseLocationInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = "WMS_LOCATION";
    m_profileSection = "zone_info";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSLocation";
    m_apiPaths[kPathInsert] = "/api/insertWMSLocation";
    m_apiPaths[kPathUpdate] = "/api/updateWMSLocation";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 30;
    m_buttonMargin[3] = 50;
}

// Mode 2 opens the editor ready for changes; for other modes the flags stay as MakeWithOpenArgs
// left them. A missing width or height falls back to 320 or 480.
std::unique_ptr<CMyDialog> CWarehouseLocationInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CWarehouseLocationInfoDlg>(args);
    if (args.mode == 2)
        editor->m_editModify = 1;
    const CSize size =
        editor->FitSizeToScreen(args.width > 0 ? args.width : 320, args.height > 0 ? args.height : 480);
    editor->SetDialogSize(size.cx, size.cy);
    return editor;
}

// Runs before the base class initialises the dialog and reads m_record for the warehouse, so the
// opener's values have to be in the record by then.
void CWarehouseLocationInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 320);
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_location");
    auto* form = NewFormItem(m_tableName, "table");
    AddItem(form);
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    // The warehouse the opener chose; a stored location's own comes with its reload.
    (void)AddHiddenField(*form, "warehouse_id", m_record.GetValue("warehouse_id"), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", department, HiddenOnReset::KeepsValue);
    const FormGrid grid{.left = m_buttonMargin[0],
                        .top = m_buttonMargin[1],
                        .captionWidth = kLocationInfoCaption,
                        .valueWidth = width - 130,
                        .rowHeight = kLocationInfoRowHeight,
                        .fieldHeight = kLocationInfoRowHeight - 4};
    (void)PlaceFormColumn(*this, *form, layout, grid, kLocationInfoFields, 0);
    // The name is looked up in the session by the record's warehouse id and is read-only, as the
    // hidden warehouse_id field carries the actual reference.
    if (CControlItem* warehouse = form->FindItemSz("warehouse_name")) {
        warehouse->displayname = "所属仓库:";
        warehouse->db_type = "string";
        warehouse->fmt |= kFmtReadOnly;
        warehouse->value = SessionWarehouseName(m_record.GetValue("warehouse_id"));
    }
    // The code can be typed only for a new location; in modify mode it stays locked while other
    // fields open up.
    if (CControlItem* code = form->FindItemSz("code"); code != nullptr && !m_editNew)
        code->fmt |= kFmtReadOnly;
    // Zones and lanes are identified by their code, so it is both the stored and the shown value.
    // These names must match the targets of the queries in OnInitDialog.
    for (const char* list : {"zone", "lane"}) {
        if (CControlItem* combo = form->FindItemSz(list)) {
            combo->table_name.Empty();
            combo->table_code_item_name = "code";
            combo->table_descr_item_name = "code";
            (void)GetOrAddTableContainer(*combo);
        }
    }
    StyleFormItems(form);
    AdoptChildren(form);
    ColourFormFields(*form, kLocationInfoFields);
    AddEditExitButtons(true, false);
}

BOOL CWarehouseLocationInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    m_captionText = m_editNew ? "新建库位" : "库位信息";
    UpdateCaption();
    const CString id = m_record.GetValue("id");
    // A record that carries its own department keeps it for the queries below; the session's
    // department is only the fallback.
    const CString department = m_record.GetValue("department_id").IsEmpty()
                                   ? DialogEnvironment().GetCurrentDepartmentId()
                                   : m_record.GetValue("department_id");
    // A new location has no saved id and therefore nothing to reload.
    if (IsSavedRecordId(id.str())) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("department_id", department.str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, 1);
    }
    // Plain viewing: the whole form is disabled until OnModify switches to editing.
    if (!m_editNew && !m_editModify) {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    }
    // Zones and lanes are themselves location records, selected by locator_type within the same
    // department and warehouse. Each answer goes to the combo named like its type.
    for (const char* kind : {"zone", "lane"}) {
        CAPPParamItem params;
        params.AddChild("department_id", department.str());
        params.AddChild("warehouse_id", m_record.GetValue("warehouse_id").str());
        params.AddChild("locator_type", kind);
        (void)SendQuery(m_apiPaths[kPathMainQuery], kind, &params, 0, 500, 1);
    }
    ResetItemStates();
    UpdateButtons();
    return TRUE;
}

// The base class goes first so that the two states set here win. In modify mode the modify button
// is off because editing has already begun, and save stays off until a change is pending.
void CWarehouseLocationInfoDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const bool viewing = !m_editNew && !m_editModify;
    EnableItemById(kCmdModify, viewing && HasPermission("wms_location_update") ? TRUE : FALSE);
    EnableItemById(kCmdSave, m_pendingChanges > 0 ? TRUE : FALSE);
}

void CWarehouseLocationInfoDlg::OnModify(int code, int id)
{
    // Enter opens the editor for everyone; the key or a stray click must not unlock it.
    if (!HasPermission("wms_location_update"))
        return;
    // The buttons are refreshed after the base class has handled the command, so they follow the
    // mode flags it leaves behind.
    CRZBaseDlg::OnModify(code, id);
    UpdateButtons();
}
