#include "Tavo/tms/fees/RZCarrierContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

constexpr ContractHeaderRow kCarrierHeaderRows[] = {
    {{"project_name", "combo", false, true},
     {"project_type", "combo", false, true},
     {"supplier", "combo", false, false},
     {}},
    {{"start_date", "date", false, false},
     {"end_date", "date", false, false},
     {"carrier_name", "combo", false, false},
     {"remark", "edit", false, false}},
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
    BuildContractForm(CarrierContractKind(), kCarrierForm);
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_carrier_contract_item", GetDialogId());
    QueryProjects("project_name", CString());
    QuerySuppliers("supplier");
    QueryCarriers("carrier_name");
    UpdateButtons();
    return TRUE;
}
