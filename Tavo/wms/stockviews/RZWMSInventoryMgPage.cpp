/*
 * Supplies the stock page's tab table to the tab host base and fills in what the single views
 * need. The constructor hands over the table; PrepareTab then writes the mode and warehouse into a
 * view's opening arguments, and OnTabAdded gets the view itself, where the location map needs one
 * more call. The registration at the end ties the class name and menu tile to the factory function
 * MakeForOpener.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryMgPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/wms/locationmap/RZWMSInventoryLocationViewSubDlg.h"

#include <string_view>

namespace
{

// The stock views: either right allows a view.
constexpr RightsTabDef kStockTabs[] = {
    {"wms_inventory_view", nullptr, "总库存", 80, "CRZWMSInventoryTotalSubDlg"},
    {"wms_location_inventory_view", nullptr, "库位库存", 80, "CRZWMSInventoryLocationSubDlg"},
    {"wms_location_view", nullptr, "库位视图", 80, "CRZWMSInventoryLocationViewSubDlg"},
    {"wms_take_stock", nullptr, "动态盘点", 80, "CRZWMSInventoryTakeStockSubDlg"},
    {"wms_in_list", "wms_in_list_query", "入库明细", 80, "CRZWMSInventoryInListSubDlg"},
    {"wms_out_list", "wms_out_list_query", "出库明细", 80, "CRZWMSInventoryOutListSubDlg"},
    {"wms_in_out_list_query", nullptr, "进出库明细", 100, "CRZWMSInventoryInOutListSubDlg"},
    {"wms_movement_list", nullptr, "移库记录", 80, "CRZWMSInventoryMovementListSubDlg"},
    {"wms_modify_stock_list", nullptr, "修改记录", 80, "CRZWMSInventoryModifyListSubDlg"},
    {"wms_take_stock_list", nullptr, "盘点记录", 80, "CRZWMSInventoryTakeStockListSubDlg"},
    {"wms_unpack_list", nullptr, "拆包记录", 80, "CRZWMSInventoryUnpackListSubDlg"},
};

} // namespace

CRZWMSInventoryMgPage::CRZWMSInventoryMgPage() : CRightsTabHost(nullptr, kStockTabs)
{
}

// The opener's arguments have no effect here: the tabs get arguments of their own in PrepareTab.
std::unique_ptr<CMyDialog> CRZWMSInventoryMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZWMSInventoryMgPage>();
}

// Mode 1 needs both the held second right and its "_query" ending, so "wms_in_list_query" gives it
// to the 入库明细 tab. The "wms_in_out_list_query" row names its right in the first column and keeps
// the default mode. The flag is tested first because a string_view must not be built from the null
// orRight most rows have; heldOrRight therefore has to be false for those rows.
void CRZWMSInventoryMgPage::PrepareTab(const RightsTabDef& tab, bool heldOrRight, DialogOpenArgs& args)
{
    // The in and out lists take their order-goods form for holders of the query right.
    if (heldOrRight && std::string_view(tab.orRight).ends_with("_query"))
        args.mode = 1;
    args.SetField("warehouse_id", DialogEnvironment().GetCurrentWarehouseId());
}

void CRZWMSInventoryMgPage::OnTabAdded(const RightsTabDef& tab, CMyDialog& view)
{
    if (std::string_view(tab.className) != "CRZWMSInventoryLocationViewSubDlg")
        return;
    // Set before the cast, so the pointer is kept even if the cast yields null. It is a plain
    // pointer that owns nothing.
    m_locationView = &view;
    // The map shows the session's warehouse from the start.
    if (auto* locations = dynamic_cast<CRZWMSInventoryLocationViewSubDlg*>(&view))
        locations->ShowWarehouse(DialogEnvironment().GetCurrentWarehouseId());
}

template <>
const PageRegistration kPageRegistration<CRZWMSInventoryMgPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 104,
                                       .keys = "wms_inventory_query|wms_working|wms_working_list",
                                       .title = "库存管理",
                                       .className = "CRZWMSInventoryMgPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 400, .iconColor = kPaletteTomatoTile}};
    RegisterPage(kRow, &CRZWMSInventoryMgPage::MakeForOpener);
}};
