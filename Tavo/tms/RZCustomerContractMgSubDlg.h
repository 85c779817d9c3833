#pragma once
// CRZCustomerContractMgSubDlg: the page of the master-data customer contracts.

#include "Tavo/tms/RZTMSContractListDlg.h"
#include "Tavo/tms/TmsContractKinds.h"

class CRZCustomerContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZCustomerContractMgSubDlg(CWnd* parent) : CRZTMSContractListDlg(parent, CustomerContractKind(), false) {}
};
