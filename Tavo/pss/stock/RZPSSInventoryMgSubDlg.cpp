#include "Tavo/pss/stock/RZPSSInventoryMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

constexpr RightsTabDef kPssStockTabs[] = {
    {"pss_inventory_query", nullptr, "总库存", 80, "CRZPSSInventorySubDlg"},
    {"pss_lc_inventory_query", nullptr, "库位库存", 80, "CRZPSSLocationInventorySubDlg"},
    {"pss_take_stock", nullptr, "盘点", 80, "CRZPSSInventoryTakeSubDlg"},
    {"pss_in_list_query", nullptr, "入库明细", 80, "CRZPSSInventoryInListSubDlg"},
    {"pss_out_list_query", nullptr, "出库明细", 80, "CRZPSSInventoryOutListSubDlg"},
};

// The sheet's tab strip, which the pages do not get.
constexpr int kPssStockTabStrip = 22;

} // namespace

CRZPSSInventoryMgSubDlg::CRZPSSInventoryMgSubDlg(CWnd* pParentWnd) : CRightsTabHost(pParentWnd, kPssStockTabs)
{
}

int CRZPSSInventoryMgSubDlg::TabPageHeight(int height) const
{
    // Under the page's caption rather than above its bottom margin.
    return height - m_topMargin - m_captionHeight - kPssStockTabStrip;
}

template <>
const PageRegistration kPageRegistration<CRZPSSInventoryMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 352,
                                       .keys = "pss_inventory_mg",
                                       .title = "库存管理",
                                       .width = 110,
                                       .className = "CRZPSSInventoryMgSubDlg",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 400, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZPSSInventoryMgSubDlg>(kRow);
}};
