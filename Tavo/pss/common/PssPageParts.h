#pragma once
// The pieces of the purchase-sales-stock list pages: the query bar along the top (measured in a
// caption unit and a value unit), the list under it and the small buttons on the list's
// caption row, each made once and placed again on every layout.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/QueryBarItems.h"
#include "platform/base/CString.h"

#include <cstddef>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

inline constexpr int kPssBarTop = 8;
inline constexpr int kPssBarHeight = 40;
inline constexpr int kPssCaptionRow = 28;

struct PssBarUnits {
    int caption; // the larger of minimum and "对账日期从:" + 4
    int value;   // the larger of 100 and "2017-07-21" in the value font + 24
};
[[nodiscard]] PssBarUnits MeasurePssBar(CMyDialog& page, int captionMinimum);

// The caption of a column of the layout, with ":".
[[nodiscard]] CString PssColumnCaption(const char* uiTable, const char* column);

// A query item placed at (x, y) (made once; its window made when the page has one), 8 px lower than the
// row and centred in it; x moves on.
CControlItem* PlacePssBarItem(CMyDialog& page, CControlItem& bar, const char* name, const CString& caption,
                              const char* kind, int length, int& x, int y, int captionWidth, int valueWidth);
// Windows for the bar's items that have a kind and none yet (the date range's fields).
void MakePssBarWindows(CMyDialog& page, CControlItem& bar);
// A list's state drop-down: the constants of the type, 全部 (no filter) first, made once with the
// flags before its window; placed as PlacePssBarItem places it, captioned "状态:".
CControlItem* PlacePssStateCombo(CMyDialog& page, CControlItem& bar, const char* name,
                                 const char* constantType, unsigned flags, int length, int& x, int y,
                                 int captionWidth, int valueWidth);
// A drop-down of code/text entries with the first chosen and no typing.
void PlacePssFlagCombo(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                       const char* const (*entries)[2], std::size_t count, int& x, int y, int captionWidth,
                       int valueWidth);

// The buttons the user's rights allow, at least 24 high, left to right from x and centred in the
// caption row at top, each carrying its right as its value; the right edge of the last one (x
// when none is shown).
int PlacePssToolButtons(CMyDialog& page, int x, int top, std::span<const ToolButtonDef> tools);

// The bar and list of an order-like list (the purchase and sales orders, the production plans).
struct PssOrderForm {
    const char* dateCaption;
    // The fields between the dates and the state.
    std::span<const QueryFieldDef> fields;
    // The state drop-down closing the bar: its field, the constants' type, its length and how
    // much narrower its value is than the unit.
    const char* stateName;
    const char* stateType;
    int stateLength;
    int stateValueLess;
    int left;
    int listTop;
    const char* listCaption;
    unsigned listFlags;
};
// The page as its form says: the date range, the fields and the state drop-down (its
// entries read with stateFlags) in a row at kPssBarTop with the query buttons after them; the
// def's main list at (left, listTop) with its layout buttons, the export button when
// exportTemplate (its template command) is not 0, and the def's tools on its caption row.
CControlItem* LayoutPssOrderForm(CRZMainClientSubDlg& page, const ListPageDef& def, const PssOrderForm& form,
                                 unsigned stateFlags, int exportTemplate);
