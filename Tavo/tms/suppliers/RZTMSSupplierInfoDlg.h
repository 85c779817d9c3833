#pragma once
// CRZTMSSupplierInfoDlg: kept with its base's behaviour only. Nothing in the program
// opens it, so it is reached through the dialog seam alone.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSSupplierInfoDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSSupplierInfoDlg(CWnd* pParentWnd = nullptr) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}
};
