/*
 * Sets up the shared contract dialog for the carrier kind: the constructor adjusts how item rows
 * are deleted, and OnInitDialog builds the form, then asks for the project, supplier and carrier
 * lookups.
 */
#include "Tavo/tms/fees/RZCarrierContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

// Positions are row and column: three fields in row 0, four in row 1.
constexpr FormField kCarrierHeaderRows[] = {
    {.name = "project_name", .kind = "combo", .at = {0, 0}},
    {.name = "project_type", .kind = "combo", .at = {0, 1}},
    {.name = "supplier", .kind = "combo", .at = {0, 2}},
    {.name = "start_date", .kind = "date", .at = {1, 0}},
    {.name = "end_date", .kind = "date", .at = {1, 1}},
    {.name = "carrier_name", .kind = "combo", .at = {1, 2}},
    {.name = "remark", .at = {1, 3}},
};

// No 作废 here: the dialog has no invalidate path, and the list page invalidates contracts.
constexpr ContractFormShape kCarrierForm{kCarrierHeaderRows, 5, 90, "只显选中", "carrier_contract", false};

} // namespace

CRZCarrierContractDlg::CRZCarrierContractDlg(CWnd* owner) : CRZContractDlg(owner, CarrierContractKind())
{
    // 删除 removes item rows, invalidated or not.
    m_apiPaths[kPathDelete] = "/api/deleteCarrierContractItem";
    m_deleteInvalidOnly = false;
}

BOOL CRZCarrierContractDlg::OnInitDialog()
{
    // The form comes first, because the lookups below address its fields by name; renaming a field
    // above means renaming it there too.
    BuildContractForm(CarrierContractKind(), kCarrierForm);
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_carrier_contract_item", GetDialogId());
    QueryProjects("project_name", CString());
    QuerySuppliers("supplier");
    QueryCarriers("carrier_name");
    UpdateButtons();
    return TRUE;
}
