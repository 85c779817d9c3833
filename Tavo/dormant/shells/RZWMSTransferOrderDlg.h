#pragma once
// CRZWMSTransferOrderDlg: an entry dialog titled "调拨单" on the empty centred popup template; it
// adds nothing to the entry-dialog base but its title.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSTransferOrderDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSTransferOrderDlg(CWnd* pParentWnd);
    ~CRZWMSTransferOrderDlg() override;
};
