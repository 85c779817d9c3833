#pragma once
// CRZWMSFeeMgSubDlg: a list page configured for the stock-in orders' goods lines; it adds nothing
// to the list-page base but its configuration.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWMSFeeMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSFeeMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSFeeMgSubDlg() override;
};
