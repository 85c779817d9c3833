#pragma once
// The pieces of the warehouse side pages (the front warehouses and their stock):
// the query bar along the top, the list under it and the small buttons on the list's caption
// row.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "platform/base/CString.h"

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

inline constexpr int kGoodsBarTop = 8;
inline constexpr int kGoodsBarHeight = 32;
inline constexpr int kGoodsCaptionRow = 28;

struct GoodsBarWidths {
    int label; // "对账日期从:" plus 4, at least 70
    int value; // "2017-07-21" plus 24, at least 100
};
[[nodiscard]] GoodsBarWidths MeasureGoodsBar(CMyDialog& page);

// A query item placed at x (made once; its window made when the page has one); x moves on.
CControlItem* PlaceGoodsBarItem(CMyDialog& page, CControlItem& bar, const char* name, const CString& caption,
                                const char* kind, int length, int& x, int labelWidth, int valueWidth);
// The main list from (x, y) to the page's edges, with tick boxes unless told otherwise; its
// caption on the row above.
CControlItem* PlaceGoodsList(CRZMainClientSubDlg& page, const char* name, const char* caption,
                             const char* uiTable, const char* alias, int x, int y, bool ticks = true);

// The buttons the user's rights allow, left to right from x, 8 px apart and centred in the caption
// row at top; the x after them.
int PlaceGoodsToolButtons(CMyDialog& page, int x, int top, std::span<const ToolButtonDef> tools);
