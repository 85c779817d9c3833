#pragma once
// CRZTMSCustomerContractItemMgSubDlg: the page of the items of all TMS customer contracts.

#include "Tavo/tms/RZTMSContractListDlg.h"
#include "Tavo/tms/TmsContractKinds.h"

class CRZTMSCustomerContractItemMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCustomerContractItemMgSubDlg(CWnd* parent) : CRZTMSContractListDlg(parent, TmsCustomerContractKind(), true) {}
};
