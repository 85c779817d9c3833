#pragma once
// CRZTMSCustomerContractItemMgSubDlg: the page of the items of all TMS customer contracts.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZTMSCustomerContractItemMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCustomerContractItemMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, TmsCustomerContractKind(), true)
    {
    }
};
