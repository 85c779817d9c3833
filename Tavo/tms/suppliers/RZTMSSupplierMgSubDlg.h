#pragma once
// CRZTMSSupplierMgSubDlg: kept with its base's behaviour only. Nothing in the program
// opens it, so it is reached through the dialog seam alone.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZTMSSupplierMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZTMSSupplierMgSubDlg(CWnd* pParentWnd = nullptr) : CRZMainClientSubDlg(pParentWnd) {}
};
