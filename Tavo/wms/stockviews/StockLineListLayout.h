#pragma once
// The query bar and grid of the stock page's line lists (stock-in, stock-out, in-out, moves):
// the three order lists take two rows of 30 px, a hidden "done" state and the selected-only
// box; the move list one row of 40 px.

class CControlItem;
class CRZWMSInventorySubDlg;

struct StockLineListSetup {
    const char* list;
    const char* caption;
    const char* uiTable;
    const char* dateCaption;
    bool orderList;               // finished orders: two rows, wms_order_state "done"
    bool orderType;               // the in-out list's direction combo
    bool warehouseBeforeLocation; // the stock-in list's order of the second row
};

// The grid's top: the bar's height and the caption row below it, lower for larger fonts.
[[nodiscard]] int StockLineListTop(bool orderList);
// Makes (once) and places the bar, its buttons, the grid and its caption-row controls.
CControlItem* LayOutStockLineList(CRZWMSInventorySubDlg& page, const StockLineListSetup& setup);
// The registry's UI table of that name, or the fallback (when there is one) where the registry has
// none.
[[nodiscard]] const char* KnownUITable(const char* name, const char* fallback);
