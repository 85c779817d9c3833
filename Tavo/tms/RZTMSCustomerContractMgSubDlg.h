#pragma once
// CRZTMSCustomerContractMgSubDlg: the page of the TMS customer contracts.

#include "Tavo/tms/RZTMSContractListDlg.h"
#include "Tavo/tms/TmsContractKinds.h"

class CRZTMSCustomerContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCustomerContractMgSubDlg(CWnd* parent) : CRZTMSContractListDlg(parent, TmsCustomerContractKind(), false) {}
};
