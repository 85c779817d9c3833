#pragma once
// What the customer order page lays out as the order lists' form does: the two widths of its
// query bar, the layout buttons first on the grid's caption row and the Excel buttons at the
// row's right end, or under it where the row's buttons reach them.

#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;

struct OrderQueryWidths {
    int label; // the larger of 80 and "对账日期从:" plus 4
    int date;  // the larger of 100 and "2017-07-21" plus 24
};

[[nodiscard]] OrderQueryWidths MeasureOrderQueryWidths(CMyDialog& page);
// 调整界面 and 锁定界面 right of the grid's caption; the x after them.
int PlaceOrderLayoutButtons(CMyDialog& page, CControlItem& list);
// The grid's Excel buttons end at the grid's right edge, shown: on the caption row, or on a line
// under it where they would start left of the limit (the row's last button).
void PlaceOrderExcelButtons(CMyDialog& page, CControlItem& list, int limit);
