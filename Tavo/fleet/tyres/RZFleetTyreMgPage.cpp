#include "Tavo/fleet/tyres/RZFleetTyreMgPage.h"

#include "Tavo/fleet/tyres/RZFleetTyreInListSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreInventoryMgSubDlg.h"
#include "Tavo/fleet/tyres/RZFleetTyreUsedListSubDlg.h"

CRZFleetTyreMgPage::CRZFleetTyreMgPage(CWnd* pParentWnd)
    : CFleetSheetPage(
          pParentWnd,
          {
              {"轮胎库存", "tyre_mg", [] { return std::make_unique<CRZFleetTyreInventoryMgSubDlg>(); }},
              {"使用记录", "tyre_list_mg", [] { return std::make_unique<CRZFleetTyreUsedListSubDlg>(); }},
              {"入库记录", "tyre_in_list_mg", [] { return std::make_unique<CRZFleetTyreInListSubDlg>(); }},
          })
{
}
