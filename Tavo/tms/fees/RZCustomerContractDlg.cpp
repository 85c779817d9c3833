/*
 * Puts one master-data customer contract into the shared contract dialog: a table of header fields
 * goes in, and the base supplies the item grid, editing and buttons. The constructor sets the
 * action paths before any button can use them. Opening builds the form, lets the base initialise
 * it, and then fills the project and supplier lists by query.
 */
#include "Tavo/tms/fees/RZCustomerContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

// The at pair is row and column, both from 0, so {1, 2} puts remark third in the second row. It is
// the one field here without the required colour.
constexpr FormField kCustomerHeaderRows[] = {
    {.name = "project_name", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {0, 0}},
    {.name = "project_type", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {0, 1}},
    {.name = "customer_name", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {0, 2}},
    {.name = "supplier", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {0, 3}},
    {.name = "start_date", .kind = "date", .colour = FieldColour::RequiredValue, .at = {1, 0}},
    {.name = "end_date", .kind = "date", .colour = FieldColour::RequiredValue, .at = {1, 1}},
    {.name = "remark", .at = {1, 2}},
};

constexpr ContractFormShape kCustomerForm{kCustomerHeaderRows, 4,   80, "只显示选中",
                                          "customer_contract", true};

} // namespace

CRZCustomerContractDlg::CRZCustomerContractDlg(CWnd* owner) : CRZContractDlg(owner, CustomerContractKind())
{
    // 作废 invalidates the contract as the list does; 删除 removes item rows, invalidated or not.
    m_apiPaths[kPathInvalidate] = CustomerContractKind().invalidPath;
    m_apiPaths[kPathDelete] = "/api/deleteCustomerContractItem";
    m_deleteInvalidOnly = false;
}

BOOL CRZCustomerContractDlg::OnInitDialog()
{
    // The form comes before the base's initialisation, and the two queries come after both because
    // they name fields that must exist by then.
    BuildContractForm(CustomerContractKind(), kCustomerForm);
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_customer_contract_item", GetDialogId());
    QueryProjects("project_name", CString());
    QuerySuppliers("supplier");
    UpdateButtons();
    return TRUE;
}
