#pragma once
// CRZTMSCarrierContractMgSubDlg: the page of the TMS carrier contracts.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZTMSCarrierContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCarrierContractMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, TmsCarrierContractKind(), false)
    {
    }
};
