#include "Tavo/fleet/tyres/RZFleetTyreMgPage.h"

#include "Tavo/fleet/tyres/RZFleetTyreInListSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreInventoryMgSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreUsedListSubDlg.h"

namespace
{

constexpr RightsTabDef kTyreTabs[] = {
    {"tyre_mg", nullptr, "轮胎库存", 80, "CRZFleetTyreInventoryMgSubDlg",
     &MakeTabPage<CRZFleetTyreInventoryMgSubDlg>},
    {"tyre_list_mg", nullptr, "使用记录", 80, "CRZFleetTyreUsedListSubDlg",
     &MakeTabPage<CRZFleetTyreUsedListSubDlg>},
    {"tyre_in_list_mg", nullptr, "入库记录", 80, "CRZFleetTyreInListSubDlg",
     &MakeTabPage<CRZFleetTyreInListSubDlg>},
};

} // namespace

CRZFleetTyreMgPage::CRZFleetTyreMgPage(CWnd* pParentWnd) : CRightsTabHost(pParentWnd, kTyreTabs)
{
}
