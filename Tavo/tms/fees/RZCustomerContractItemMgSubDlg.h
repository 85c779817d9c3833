#pragma once
// CRZCustomerContractItemMgSubDlg: the page of the items of all master-data customer
// contracts, to look at.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZCustomerContractItemMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZCustomerContractItemMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, CustomerContractKind(), true)
    {
    }
};
