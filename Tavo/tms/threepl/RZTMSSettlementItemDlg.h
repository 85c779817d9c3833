#pragma once
// CRZTMSSettlementItemDlg: the detail dialog beside the settlement page, with no fields, buttons
// or commands of its own.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSSettlementItemDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSSettlementItemDlg(CWnd* pParentWnd);
};
