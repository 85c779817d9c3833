#pragma once
// CRZTMSCarrierContractDlg: the header dialog of a TMS carrier contract.

#include "Tavo/tms/RZTMSContractDlg.h"
#include "Tavo/tms/TmsContractKinds.h"

class CRZTMSCarrierContractDlg : public CRZTMSContractDlg
{
  public:
    explicit CRZTMSCarrierContractDlg(CWnd* owner) : CRZTMSContractDlg(owner, TmsCarrierContractKind()) {}
};
