#pragma once
// CRZCarrierContractItemMgSubDlg: the page of the items of all master-data carrier contracts,
// to look at.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZCarrierContractItemMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZCarrierContractItemMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, CarrierContractKind(), true)
    {
    }
};
