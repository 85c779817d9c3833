/*
 * Builds a query page over the goods items of finished orders and registers it as a page of its
 * own. The base class gets the page definition without a form, so OnLayout places the bar and grid
 * by hand. It works from left to right with one running x, then goes down to the caption row and
 * the list, and calls the base class last. The registration at the end supplies the page's key,
 * title and icon.
 */
#include "Tavo/wms/stockviews/RZWMSOrderGoodsItemMgSubDlg.h"

#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

#include <algorithm>

namespace
{

// Used both in the page definition and when the grid is placed, so the two always name the same
// layout.
constexpr const char* kGoodsItemUITable = "ui_table_wms_order_goods_list";

constexpr const char* kGoodsItemColumns[] = {
    "op_time",     "note_number",     "order_type",  "customer_name", "number",      "number_1",
    "name",        "in_name",         "spec",        "p_quantity",    "quantity",    "unit",
    "label_color", "batch",           "descr",       "item_weight",   "item_gross",  "item_volume",
    "piece",       "piece_unit",      "weight",      "gross",         "weight_unit", "volume",
    "volume_unit", "production_date", "expiry_date", "remark",        "created_time"};

const ApiPathDef kGoodsItemPaths[] = {{kPathMainQuery, "/api/v1/wms/goods/item/query"}};

const ListPageDef kGoodsItemPage{
    .table = "WMS_ORDER_GOODS_ITEM",
    .mainList = CRZWMSOrderGoodsItemMgSubDlg::kList,
    .uiTable = kGoodsItemUITable,
    .profileSection = "/wms_order_goods_item_mg",
    .paths = kGoodsItemPaths,
    .columns = kGoodsItemColumns,
    .layout = ListLayout::Own,
    .deleteInvalidOnly = false,
};

} // namespace

CRZWMSOrderGoodsItemMgSubDlg::CRZWMSOrderGoodsItemMgSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kGoodsItemPage)
{
}

void CRZWMSOrderGoodsItemMgSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    CControlItem* bar = ListQueryBar(*this);
    AddFinishedOrdersCondition(*bar);
    // The left margin equals the top margin. From here x is the left edge of the next item, and
    // each placing call moves it on, so the order of the calls is the order on screen.
    int x = kStockBarTop;
    // The date caption is longer than the bar's standard caption: it takes the room it needs,
    // with the margin a caption keeps on its right.
    CSize dateCaption;
    MeasureTextExact("进/出库日期从:", dateCaption);
    // With a standard label of 80 and a caption measuring 96, the label becomes max(80, 96 + 24) =
    // 120. The cast is needed because std::max wants both arguments of one type.
    const int dateLabel = std::max(widths.label, static_cast<int>(dateCaption.cx) + 24);
    PlaceStockDates(*this, *bar, "进/出库日期从:", x, {kStockBarTop, kStockBarHeight}, dateLabel,
                    widths.value);
    // The customer combo gets one and a half value widths: a value width of 100 gives 50 + 100 =
    // 150.
    PlaceStockCustomerCombo(*this, *bar, x, {widths.label, widths.value / 2 + widths.value});
    PlaceStockWarehouseCombo(*this, *bar, x, widths.label, widths.value, false);
    // Layout can run more than once, so the combo is added and filled only when the bar does not
    // hold it yet. It must be filled before it is placed below, because its window takes the
    // entries present when it is made.
    if (bar->FindItemSz("order_type") == nullptr) {
        if (CControlItem* kind = bar->AddItem("order_type", "类型:", "", "string", "combo", 128)) {
            kind->namealign = kAlignRight;
            FillCodeCombo(*kind, kStockOrderDirections, 3);
        }
    }
    (void)PlaceQueryBarItem(*this, *bar, "order_type", "类型:", "combo", 128, x, widths.label / 2,
                            widths.value, kStockBarTop, kStockBarHeight);
    AddQueryButtons(x + 8, kStockBarTop, kStockBarHeight);

    // Leaves room for the caption row above the grid. The Excel buttons go back up by
    // kStockCaptionRow from here, which puts them 12 below the bar.
    const int listTop = kStockBarTop + kStockBarHeight + kStockCaptionRow + 12;
    CControlItem* list =
        PlaceQueryList(*this, kList, "货品列表:", kGoodsItemUITable, kFmtOwnColumns, kStockBarTop, listTop);
    AddLayoutButtons(list, true);
    // The last argument is true only once the page has a window.
    AddExcelButtons(list, 1, listTop - kStockCaptionRow, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZWMSInventorySubDlg::OnLayout();
}

// The specialisation is a namespace-level object, so it is set up at program start without a call
// from elsewhere. The row inside has static storage and therefore outlives the lambda's call.
template <>
const PageRegistration kPageRegistration<CRZWMSOrderGoodsItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 177,
                                       .keys = "wms_order_goods_item_mg",
                                       .title = "进出库货品明细",
                                       .width = 140,
                                       .className = "CRZWMSOrderGoodsItemMgSubDlg",
                                       .tile = {.icon = 187}};
    RegisterPage<CRZWMSOrderGoodsItemMgSubDlg>(kRow);
}};
