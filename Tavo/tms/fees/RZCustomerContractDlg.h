#pragma once
// CRZCustomerContractDlg: "客户合同信息", the header dialog of a master-data customer contract:
// project, customer, supplier and validity above the grid of the contract's items, the bottom
// buttons by right.

#include "Tavo/tms/fees/RZContractDlg.h"

class CRZCustomerContractDlg : public CRZContractDlg
{
  public:
    explicit CRZCustomerContractDlg(CWnd* owner);

    BOOL OnInitDialog() override;
};
