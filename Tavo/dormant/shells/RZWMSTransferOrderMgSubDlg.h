#pragma once
// CRZWMSTransferOrderMgSubDlg: a list page with the list-page base's configuration only.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSTransferOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSTransferOrderMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSTransferOrderMgSubDlg() override;
};
