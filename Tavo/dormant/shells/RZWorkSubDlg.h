#pragma once
// CRZWorkSubDlg: a plain dialog on the template its caller names.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZWorkSubDlg : public CMyDialog
{
  public:
    CRZWorkSubDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZWorkSubDlg() override;
};
