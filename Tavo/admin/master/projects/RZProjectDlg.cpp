#include "Tavo/admin/master/projects/RZProjectDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr EditorColumn kProjectColumn{
    .defaultWidth = 400, .captionWidth = 80, .valueInset = 100, .rowHeight = 40, .fieldHeight = 30};

// customer_name is placed apart: its kind follows the editor's mode.
constexpr FormField kProjectFields[] = {
    {.name = "project_name"},
    {.name = "project_type"},
    {.name = "tax_rate", .kind = "combo", .fmt = kFmtReadOnly},
    {.name = "remark"},
};

} // namespace

CRZProjectDlg::CRZProjectDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, " 项目信息", kTable, "/api/queryProject", "/api/insertProject",
                       "/api/updateProject")
{
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 20;
}

void CRZProjectDlg::ShowRecord()
{
    if (IsSavedRecordId(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    if (m_editNew != 0)
        QueryCustomers("customer_name", CString(), CString());
}

void CRZProjectDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_project");

    CControlItem* form = AddRecordEditorForm(*this, kTable, "container");
    if (CControlItem* department = form->AddItem("department_id", "", "", "id", "id", 0)) {
        const CString owner = m_record.GetValue("department_id");
        department->value = owner.IsEmpty() ? DialogEnvironment().GetCurrentDepartmentId() : owner;
    }
    const FormGrid grid = EditorColumnGrid(*this, kProjectColumn);
    // A stored project keeps its customer: shown, never changed here.
    const bool isNew = m_editNew != 0;
    const FormField customer[] = {
        {.name = "customer_name", .kind = isNew ? "combo" : "edit", .fmt = isNew ? 0u : UINT{kFmtReadOnly}}};
    const int firstRow = PlaceFormColumn(*this, *form, table, grid, customer, 0);
    if (isNew)
        if (CControlItem* item = form->FindItemSz("customer_name"))
            GetOrAddTableContainer(*item);
    (void)PlaceFormColumn(*this, *form, table, grid, kProjectFields, firstRow);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
