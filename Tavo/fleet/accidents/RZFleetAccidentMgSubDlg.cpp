#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZFleetAccidentMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 311,
                                       .keys = "fleet_accident_mg",
                                       .title = "事故管理",
                                       .className = "CRZFleetAccidentMgSubDlg",
                                       .tile = {.icon = 392, .iconColor = kPaletteOrange2Tile}};
    RegisterPage<CRZFleetAccidentMgSubDlg>(kRow);
}};
