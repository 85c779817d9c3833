#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

template <>
const PageRegistration kPageRegistration<CRZFleetViolationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 310,
                                       .keys = "fleet_violation_mg",
                                       .title = "违章管理",
                                       .className = "CRZFleetViolationMgSubDlg",
                                       .tile = {.icon = 391, .iconColor = kPalettePeruTile}};
    RegisterPage<CRZFleetViolationMgSubDlg>(kRow);
}};
