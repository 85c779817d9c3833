#pragma once
// CRZCustomerContractMgSubDlg: the page of the master-data customer contracts.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZCustomerContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZCustomerContractMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, CustomerContractKind(), false)
    {
    }
};
