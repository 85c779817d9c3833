#pragma once
// CRZTMSCustomerContractDlg: the header dialog of a TMS customer contract.

#include "Tavo/tms/fees/RZTMSContractDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZTMSCustomerContractDlg : public CRZTMSContractDlg
{
  public:
    explicit CRZTMSCustomerContractDlg(CWnd* owner) : CRZTMSContractDlg(owner, TmsCustomerContractKind()) {}
};
