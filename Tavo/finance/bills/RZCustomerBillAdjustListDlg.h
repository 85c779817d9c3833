#pragma once
// CRZCustomerBillAdjustListDlg: the bare detail dialog of the bill fee adjustment. It has no
// fields of its own: a bill's fees are adjusted in CRZCustomerBillAdjustDlg.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCustomerBillAdjustListDlg final : public CRZBaseDlg
{
  public:
    explicit CRZCustomerBillAdjustListDlg(CWnd* pParentWnd = nullptr) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
    {
    }
};
