#include "Tavo/tms/fees/RZCustomerContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr ContractHeaderRow kCustomerHeaderRows[] = {
    {{"project_name", "combo", true, true},
     {"project_type", "combo", true, true},
     {"customer_name", "combo", true, false},
     {"supplier", "combo", true, false}},
    {{"start_date", "date", true, false}, {"end_date", "date", true, false}, {"remark", "edit", false, false}, {}},
};

constexpr ContractFormShape kCustomerForm{kCustomerHeaderRows, 4, 80, "只显示选中", "customer_contract", true};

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
    BuildContractForm(CustomerContractKind(), kCustomerForm);
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_customer_contract_item", GetDialogId());
    QueryProjects("project_name", CString());
    QuerySuppliers("supplier");
    UpdateButtons();
    return TRUE;
}
