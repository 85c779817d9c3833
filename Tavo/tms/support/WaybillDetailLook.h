#pragma once
// What the waybill's two detail pages (its own and the cargo tracking's) show alike: the goods
// list's colours, and lists that hand a wheel turn to the page.

#include "platform/base/WinTypes.h"

class CMyListCtrl;
class CWnd;

// The goods grid of the borrowed waybill form in the detail pages' colours, its first column
// totalled as 合计; an unfocused selection keeps the page's text colour.
void PaintWaybillGoodsGrid(CMyListCtrl& grid, COLORREF unfocusedSelectionText);
// Every list on the page, however deep, passes a wheel turn to the page: the lists fill most of
// it, and a turn over one moves the page as it does anywhere else on it.
void WheelListsScrollPage(CWnd& page);
