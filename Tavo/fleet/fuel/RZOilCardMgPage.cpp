#include "Tavo/fleet/fuel/RZOilCardMgPage.h"

#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardOpSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"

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
