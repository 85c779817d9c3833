#include "Tavo/fleet/fuel/RZOilCardMgPage.h"

#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardOpSubDlg.h"
#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"

CRZOilCardMgPage::CRZOilCardMgPage(CWnd* pParentWnd)
    : CFleetSheetPage(
          pParentWnd,
          {
              {"油卡记录", "oil_card", [] { return std::make_unique<CRZOilCardSubDlg>(); }},
              {"操作记录", "oil_card_op", [] { return std::make_unique<CRZOilCardOpSubDlg>(); }},
              {"加油记录", "fuel_list_mg", [] { return std::make_unique<CRZOilCardFuelListMgSubDlg>(); }},
          })
{
}
