#pragma once
// CRZCarrierContractMgSubDlg: the page of the master-data carrier contracts, with 恢复 beside
// 作废 and the state actions on the service's carrier-contract paths.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZCarrierContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZCarrierContractMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, CarrierContractKind(), false)
    {
    }
};
