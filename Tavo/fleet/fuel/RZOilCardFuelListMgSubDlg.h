#pragma once
// CRZOilCardFuelListMgSubDlg: the fuel records "加油记录": refuellings paid with the fuel cards,
// entered and opened in the fuel editor, invalidated, deleted once invalid, verified and
// unverified. It is page 312 of its own and a tab of 油卡管理.

#include "Tavo/framework/lists/RZMainSubDlg.h"

class CRZOilCardFuelListMgSubDlg : public CRZMainSubDlg
{
  public:
    static constexpr const char* kList = "fleet_fuel_list_mg_table";

    explicit CRZOilCardFuelListMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnListActivate(int code, int listId) override;
    void OnNew(int code, int id) override;
};
