#pragma once
// CRZTMSCarrierContractMgSubDlg: the page of the TMS carrier contracts.

#include "Tavo/tms/RZTMSContractListDlg.h"
#include "Tavo/tms/TmsContractKinds.h"

class CRZTMSCarrierContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCarrierContractMgSubDlg(CWnd* parent) : CRZTMSContractListDlg(parent, TmsCarrierContractKind(), false) {}
};
