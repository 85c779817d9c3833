#pragma once
// CRZFleetExpenseMgPage: the tab page "报销记录", a second-level sheet with the operating costs,
// the management fees and the expense write-off list, each by the user's rights.

#include "Tavo/fleet/masterdata/FleetSheetPage.h"

class CRZFleetExpenseMgPage : public CFleetSheetPage
{
  public:
    explicit CRZFleetExpenseMgPage(CWnd* pParentWnd = nullptr);
};
