/*
 * Lays out the query bar and grid shared by the stock line lists, steered by the flags in
 * StockLineListSetup. Widths are worked out first, then the bar's items are placed along a running
 * x, on two rows for order lists and one for moves. The grid's top comes from StockLineListTop,
 * not from the placed items, so a change to the row heights must be matched there. The grid is
 * placed before its caption-row controls because the selected-only box is positioned from it.
 */
#include "Tavo/wms/stockviews/StockLineListLayout.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace
{

constexpr int kLineLeft = 4;
constexpr int kLineBarTop = 4;
// The bar's height as the framework reserves it, and what follows it down to the grid.
constexpr int kLineBarReserve = 45;
constexpr int kOrderRowHeight = 30;
constexpr int kMoveRowHeight = 40;
constexpr int kItemGap = 4;

} // namespace

// The move list starts at 45 + 20 = 65. An order list starts at 4 + 45 + 38 = 87, at 89 for font
// size 2 and at 91 for font size 3.
int StockLineListTop(bool orderList)
{
    // The move list has no top margin.
    if (!orderList)
        return kLineBarReserve + 20;
    const int fontSize = DialogEnvironment().GetFontSize();
    return kLineBarTop + kLineBarReserve + 38 + (fontSize == 2 ? 2 : fontSize == 3 ? 4 : 0);
}

// With a null fallback the name comes back even when it is not registered, so a caller may still
// find no layout under it.
const char* KnownUITable(const char* name, const char* fallback)
{
    return fallback == nullptr || theTableContainer.FindUITable(name) != nullptr ? name : fallback;
}

CControlItem* LayOutStockLineList(CRZWMSInventorySubDlg& page, const StockLineListSetup& setup)
{
    CRect client;
    page.GetClientRect(&client);
    const StockBarWidths widths = MeasureStockBar(page);
    const int label = widths.label;
    CSize exact;
    page.MeasureTextExact("2017-07-21", exact);
    // The least width that shows a full date: a text of 64 gives 88. An order list 1200 wide
    // computes 264 and is capped at 140; one 700 wide gets (700 - 8 - 160) / 3 - 80 = 97; one 600
    // wide computes 64 and is raised to 88.
    const int least = static_cast<int>(exact.cx) + 24;
    // The order lists share the width between three columns of items; never narrower than a date.
    const int value = setup.orderList
                          ? std::max(std::min((client.Width() - 2 * kLineLeft - 160) / 3 - 80, 140), least)
                          : std::max(least, 100);
    const StockBarWidths bar{label, value};
    // The gap is taken off the row height, so items are 26 high in order lists and 36 in the move
    // list.
    const int h = (setup.orderList ? kOrderRowHeight : kMoveRowHeight) - kItemGap;
    const int row1 = kLineBarTop;
    const int row2 = kLineBarTop + kOrderRowHeight;

    // The bar is filled in place, and the finished-orders condition joins it only for order lists;
    // moves are asked for without it.
    CControlItem* query = ListQueryBar(page);
    if (setup.orderList)
        AddFinishedOrdersCondition(*query);
    int x = kLineLeft;
    PlaceStockDates(page, *query, setup.dateCaption, x, {row1, h}, label, value);
    PlaceStockCustomerCombo(page, *query, x, bar, row1, h);
    if (setup.orderType) {
        // Filled before its window is made, which takes the entries it holds then.
        if (query->FindItemSz("order_type") == nullptr) {
            if (CControlItem* kind = query->AddItem("order_type", "类型:", "", "string", "combo", 128)) {
                kind->namealign = kAlignRight;
                FillCodeCombo(*kind, kStockOrderDirections, 3);
            }
        }
        (void)PlaceQueryBarItem(page, *query, "order_type", "类型:", "combo", 128, x, label / 2, value + 20,
                                row1, h);
    }
    // A move list stays on the first row and goes on from the current x. An order list goes back
    // to the left edge and down to the second row, at 4 + 30 = 34.
    int y = row1;
    if (setup.orderList) {
        x = kLineLeft;
        y = row2;
    }
    // The order lists ask by batch as well.
    constexpr QueryFieldDef kGoodsFields[] = {kStockGoodsCode, kStockGoodsName, kStockBatch};
    // The batch field must stay last in the array, because the move list drops it by taking only
    // the first two.
    PlaceQueryFields(page, *query, std::span(kGoodsFields).first(setup.orderList ? 3 : 2), x, bar.label,
                     bar.value, y, h);
    if (setup.orderList) {
        // The warehouse combo is placed exactly once in an order list, before or after the
        // location field, as the two opposite tests ensure.
        if (setup.warehouseBeforeLocation)
            PlaceStockWarehouseCombo(page, *query, x, label / 2, value + 60, false, y, h);
        (void)PlaceQueryBarItem(page, *query, "warehouse_location_code", "库位:", "edit", 32, x, label / 2,
                                label, y, h);
        if (!setup.warehouseBeforeLocation)
            PlaceStockWarehouseCombo(page, *query, x, label / 2, value + 60, false, y, h);
    } else {
        PlaceStockWarehouseCombo(page, *query, x, label / 2, value + 60, false, y, h);
    }
    page.AddQueryButtons(x + 8, y, h);

    const int top = StockLineListTop(setup.orderList);
    // The stock-in grid shows its UI table's own columns; the others build theirs by name.
    const unsigned pageColumns = std::string_view(setup.list) == "wms_in_op_list" ? 0u : 0x100u;
    CControlItem* list =
        PlaceQueryList(page, setup.list, setup.caption, setup.uiTable, pageColumns, kLineLeft, top);
    page.AddLayoutButtons(list, true);
    // Controls in the caption row are placed upwards from the grid's top, so they move with it
    // when a larger font lowers the grid.
    const int captionTop = top - kStockCaptionRow;
    if (setup.orderList) {
        (void)page.AddShowSelectedOnlyCheck(list->name_rc.right + 4, captionTop + 2);
        // The box gets its window here, found again by its item name.
        page.MakeItemWindow(page.FindItem("show_select_only"));
    }
    page.AddExcelButtons(list, 1, captionTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                         page.GetSafeHwnd() != nullptr);
    return list;
}
