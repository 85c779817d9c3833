#pragma once
// CRZTMSCustomerContractMgSubDlg: the page of the TMS customer contracts.

#include "Tavo/tms/fees/RZTMSContractListDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

class CRZTMSCustomerContractMgSubDlg : public CRZTMSContractListDlg
{
  public:
    explicit CRZTMSCustomerContractMgSubDlg(CWnd* parent)
        : CRZTMSContractListDlg(parent, TmsCustomerContractKind(), false)
    {
    }
};
