#include "Tavo/admin/employees/EmployeeInfoDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/admin/departments/InfoFormCells.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <string>

namespace
{

// "汉" as the form holds values (UTF-8).
constexpr const char* kHanNationality = "\xE6\xB1\x89";

const InfoFormRow kEmployeeRows[] = {
    {{{.name = "name", .required = true},
      {.name = "sex", .kind = "combo", .readOnly = true, .defaultValue = "M"},
      {.name = "job_number"}}},
    {{{.name = "employee_type", .kind = "combo", .readOnly = true, .defaultValue = "regular"},
      {.name = "expa_company"}}},
    {{{.name = "birthdate", .kind = "date"},
      {.name = "idnumber"},
      {.name = "nationality", .defaultValue = kHanNationality}}},
    {{{.name = "origin"},
      {.name = "married", .kind = "combo", .readOnly = true, .defaultValue = "1"},
      {.name = "political_affiliation", .kind = "combo", .readOnly = true, .defaultValue = "masses"}}},
    {{{.name = "education", .kind = "combo", .readOnly = true}, {.name = "work_phone"}, {.name = "address"}}},
    {{{.name = "mobile"}, {.name = "qq"}, {.name = "contact_address"}}},
    {{{.name = "driving_licence"},
      {.name = "vehicle_permit"},
      {.name = "driving_licence_available_date", .kind = "date"}}},
    {{{.name = "vehicle_number", .kind = "combo", .storesCode = false},
      {.name = "vehicle_type", .kind = "combo", .storesCode = false}}},
    {{{.name = "entry_time", .kind = "date"},
      {.name = "department_name", .kind = "combo", .required = true, .readOnly = true, .storesCode = false},
      {.name = "job", .kind = "combo", .readOnly = true}}},
    {{{.name = "position", .kind = "combo", .readOnly = true},
      {.name = "wage_card"},
      {.name = "contract_number"}}},
    {{{.name = "contract_start", .kind = "date"},
      {.name = "contract_end", .kind = "date"},
      {.name = "state", .kind = "combo", .readOnly = true, .defaultValue = "on"}}},
    {{{.name = "quit_time", .kind = "date"}, {.name = "remark"}}},
    {{{.name = "fleet_name", .kind = "combo", .readOnly = true, .storesCode = false}}},
};

} // namespace

CEmployeeInfoDlg::CEmployeeInfoDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, " 员工信息", kTable, "/api/queryEmployee", "/api/insertEmployee",
                       "/api/updateEmployee")
{
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 50;
}

void CEmployeeInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    CControlItem* form = FindItem(kTable);
    const bool made = form == nullptr;
    if (made) {
        form = NewFormItem(kTable, "table");
        AddRecordIdKey(*form, m_record);
        AddDepartmentItem(form);
    }
    const InfoFormGrid grid{m_buttonMargin[0], m_buttonMargin[1], RequestedWidthOr(*this, 800)};
    PlaceInfoFormRows(*this, *form, theTableContainer.FindUITable("ui_table_employee"), grid, kEmployeeRows,
                      std::size(kEmployeeRows));
    if (made)
        AddItem(form);
    StyleFormItems(form);
    StyleInfoItems(form);
    if (HasPermission("employee_update"))
        AddEditExitButtons(true, false);
    else
        AddOkButton(true, false);
}

void CEmployeeInfoDlg::ShowRecord()
{
    CControlItem* form = FindItem(kTable);
    if (form != nullptr && m_editNew == 0 && m_editModify == 0)
        item_windows::Enable(*form, FALSE);
    // Only expatriate staff belong to an outside company.
    EnableItem(kTable, "expa_company", GetItemValue(kTable, "employee_type") == "expatriate" ? TRUE : FALSE);
    RecalcLayout();
    UpdateButtons();
    FillDepartmentCombo(FindItemIn(kTable, "department_name"));
    ReloadRecord("");
    QueryVehicles("vehicle_number", "", "", "");
}

int CEmployeeInfoDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCancel:
        EndDialog(IDCANCEL);
        return 1;
    case kCmdCloseForm:
    case kCmdExit:
        EndDialog(IDOK);
        return 1;
    case kCmdOk: {
        // Unsaved changes are dropped only after the user says so.
        const CControlItem* form = FindItem(kTable);
        const bool changed = m_pendingChanges > 0 || (form != nullptr && form->modified_count > 0);
        if (changed && AskYesNo("员工信息已修改，尚未保存，确定要放弃修改吗？") != 1)
            return 1;
        EndDialog(IDOK);
        return 1;
    }
    default:
        return CMyDialog::OnCommandId(code, id);
    }
}

void CEmployeeInfoDlg::OnItemModified(int code, int id)
{
    if (FindItemById(id) != nullptr)
        CRZBaseDlg::OnItemModified(code, id);
}

void CEmployeeInfoDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = FindItemById(id)) {
        if (item->name == "employee_type")
            EnableItem(kTable, "expa_company", item->GetValue() == "expatriate" ? TRUE : FALSE);
        else if (item->name == "department_name")
            QueryFleets();
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CEmployeeInfoDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (tag != nullptr && m_tableName == tag)
        QueryFleets();
}

void CEmployeeInfoDlg::QueryFleets()
{
    CString departmentId;
    if (CControlItem* department = FindItemIn(kTable, "department_name")) {
        if (const CRZTable* chosen = item_windows::GetSelectedRecord(*department))
            departmentId = chosen->GetValue("id");
        const auto* box = dynamic_cast<const CMyComboBox*>(department->window);
        // The session's departments stand in the list by their id.
        if (!IsPositiveIntString(departmentId.str()) && box != nullptr && box->GetCurSel() >= 0)
            departmentId = box->GetItemCode(box->GetCurSel());
        if (IsPositiveIntString(departmentId.str()))
            SetItemValue(kTable, "department_id", departmentId);
    }
    if (!IsPositiveIntString(departmentId.str()))
        departmentId = GetItemValue(kTable, "department_id");
    if (!IsPositiveIntString(departmentId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", departmentId.str());
    (void)SendQuery("/api/queryFleet", "fleet_name", &params, 0, 50, kFlagQuiet);
}
