#pragma once
// CRZTMSCarrierContractDlg: the header dialog of a TMS carrier contract.

#include "Tavo/tms/fees/RZTMSContractDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZTMSCarrierContractDlg : public CRZTMSContractDlg
{
  public:
    explicit CRZTMSCarrierContractDlg(CWnd* owner) : CRZTMSContractDlg(owner, TmsCarrierContractKind()) {}
};
