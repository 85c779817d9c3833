/*
 * Joins the three tyre lists under one tab page and registers that page with its menu tile. The
 * sheets come from a constant table given to the tab host, and the registration is done by the
 * initialiser of a static object.
 */
#include "Tavo/fleet/tyres/RZFleetTyreMgPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/tyres/RZFleetTyreInListSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreInventoryMgSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreUsedListSubDlg.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

// Each row ties a right to a caption, a class name and the function that makes the sheet. The name
// in the text and the class in the template argument have to stay the same.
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

// kRow is static inside the lambda, so a reference to it stays valid after the lambda has
// returned.
template <>
const PageRegistration kPageRegistration<CRZFleetTyreMgPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 309,
                                       .keys = "tyre_mg",
                                       .title = "轮胎管理",
                                       .className = "CRZFleetTyreMgPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 417, .iconColor = kPaletteDeepSkyBlueTile}};
    RegisterPage<CRZFleetTyreMgPage>(kRow);
}};
