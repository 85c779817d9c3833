#pragma once
// CRZFleetExpenseMgPage: the tab page "报销记录", a second-level sheet with the operating costs,
// the management fees and the expense write-off list, each by the user's rights.

#include "Tavo/framework/lists/RightsTabHost.h"

class CRZFleetExpenseMgPage : public CRightsTabHost
{
  public:
    explicit CRZFleetExpenseMgPage(CWnd* pParentWnd = nullptr);
};
