#pragma once
// Query-bar pieces of the stock record lists: the date range with its windows and a pick-only
// code combo that starts empty.

class CControlItem;
class CMyDialog;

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
