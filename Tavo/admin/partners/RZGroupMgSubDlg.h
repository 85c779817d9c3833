#pragma once
// CRZGroupMgSubDlg: the alliance list inside 联盟管理. The service offers the alliances no path
// yet, so the page holds only its page bar.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZGroupMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "rz_group_mg_table";

    explicit CRZGroupMgSubDlg(CWnd* pParentWnd = nullptr);
};
