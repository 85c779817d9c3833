#pragma once
// CRZTMSSupplierMgPage: the host of the supplier list page, which it makes on its start and keeps
// inside its margins; nothing in the program opens it, so it is reached through the seam alone.

#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZTMSSupplierMgPage : public CRZManageSubDlg
{
  public:
    explicit CRZTMSSupplierMgPage(CWnd* pParentWnd = nullptr) : CRZManageSubDlg(pParentWnd) {}

    BOOL OnInitDialog() override;
};
