#pragma once
// CRZGroupMgSubDlg: the alliance list inside 联盟管理. The service offers the alliances no path
// yet, so the page holds only its page bar.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZGroupMgSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZGroupMgSubDlg(CWnd* pParentWnd = nullptr);
};
