#include "Tavo/fleet/fuel/RZOilCardMgPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardOpSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

constexpr RightsTabDef kOilCardTabs[] = {
    {"oil_card", nullptr, "油卡记录", 80, "CRZOilCardSubDlg", &MakeTabPage<CRZOilCardSubDlg>},
    {"oil_card_op", nullptr, "操作记录", 80, "CRZOilCardOpSubDlg", &MakeTabPage<CRZOilCardOpSubDlg>},
    {"fuel_list_mg", nullptr, "加油记录", 80, "CRZOilCardFuelListMgSubDlg",
     &MakeTabPage<CRZOilCardFuelListMgSubDlg>},
};

} // namespace

CRZOilCardMgPage::CRZOilCardMgPage(CWnd* pParentWnd) : CRightsTabHost(pParentWnd, kOilCardTabs)
{
}

template <>
const PageRegistration kPageRegistration<CRZOilCardMgPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 237,
                                       .keys = "oil_card_mg",
                                       .title = "油卡管理",
                                       .className = "CRZOilCardMgPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 377, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZOilCardMgPage>(kRow);
}};
