#pragma once
// Query-bar pieces of the stock record lists: the date range with its windows, a pick-only code
// combo that starts empty, the order directions and the finished-order condition.

class CControlItem;
class CMyDialog;

// The order direction's entries: all, stock-in, stock-out.
inline constexpr const char* const kStockOrderDirections[][2] = {
    {"", "全部"}, {"in", "入库"}, {"out", "出库"}};

// Only the lines of finished orders, whatever the bar holds: wms_order_state "done", with no
// window, always sent and kept by 清除; added once.
void AddFinishedOrdersCondition(CControlItem& bar);

struct StockRecordRow {
    int y;
    int h;
};

// rz_start_date and rz_stop_date from x on; x moves past them.
void PlaceStockDates(CMyDialog& page, CControlItem& bar, const char* caption, int& x, StockRecordRow row,
                     int labelWidth, int valueWidth);
// Entries ("code", "text" pairs) chosen by their codes; nothing chosen at first, so nothing sent.
CControlItem* PlaceStockCodeChoice(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                                   const char* const (*entries)[2], int count, int& x, StockRecordRow row,
                                   int labelWidth, int valueWidth);
