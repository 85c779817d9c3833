#pragma once
// CRZCarrierContractDlg: "承运商合同信息", the header dialog of a master-data carrier contract:
// project, supplier, carrier and validity above the grid of the contract's items, the bottom
// buttons by right.

#include "Tavo/tms/fees/RZContractDlg.h"

class CRZCarrierContractDlg : public CRZContractDlg
{
  public:
    explicit CRZCarrierContractDlg(CWnd* owner);

    BOOL OnInitDialog() override;
};
