#pragma once
// CRZGroupInfoDlg: the detail dialog of an alliance. It has no form yet and nothing opens it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZGroupInfoDlg : public CRZBaseDlg
{
  public:
    explicit CRZGroupInfoDlg(CWnd* pParentWnd = nullptr);
};
