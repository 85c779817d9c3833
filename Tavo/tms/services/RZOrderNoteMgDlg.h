#pragma once
// CRZOrderNoteMgDlg "看板信息": the shell of a note dialog; it builds no items of its own.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOrderNoteMgDlg : public CRZBaseDlg
{
  public:
    explicit CRZOrderNoteMgDlg(CWnd* pParentWnd);
};
