#pragma once
// CSetUITableToOtherDlg: an empty detail-dialog shell that nothing opens yet.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSetUITableToOtherDlg : public CRZBaseDlg
{
  public:
    explicit CSetUITableToOtherDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
};
