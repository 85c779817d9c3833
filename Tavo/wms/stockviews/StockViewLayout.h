#pragma once
// What the stock views lay out alike: the standard label and value widths of their query bars,
// bar items made once and moved afterwards, the warehouse and customer conditions by account,
// the list under the bar, and action buttons by right on the list's caption row.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/StockQueryFields.h"

#include <cstddef>
#include <span>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

inline constexpr int kStockBarTop = 8;
inline constexpr int kStockBarHeight = 32;
inline constexpr int kStockCaptionRow = 28;

struct StockBarWidths {
    int label; // "对账日期从:" plus 4, at least 80
    int value; // "2017-07-21" plus 24, at least 100
};
[[nodiscard]] StockBarWidths MeasureStockBar(CMyDialog& page);

// A bar child made once, placed at x with its caption and value widths; x moves past it. Bars
// of more than one row give the row's top and height.
CControlItem* PlaceStockBarItem(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                                const char* kind, int length, int& x, int labelWidth, int valueWidth,
                                int y = kStockBarTop, int h = kStockBarHeight);
// The bar's usual fields. The customer is sent by the name picked from the customers, and a
// customer's own login, whose customer the service is told, goes without it.
inline constexpr QueryFieldDef kStockCustomer{.name = "customer_name",
                                              .caption = "客户:",
                                              .wide = true,
                                              .kind = "combo",
                                              .halfCaption = true,
                                              .lookupKey = "id",
                                              .lookupShown = "name",
                                              .length = 64,
                                              .notForCustomers = true,
                                              .lookup = "RZ_CUSTOMER"};
// The records' lists name the customer in full.
inline constexpr QueryFieldDef kStockCustomerNamed = [] {
    QueryFieldDef field = kStockCustomer;
    field.caption = "客户名称:";
    field.halfCaption = false;
    return field;
}();

// The fields left to right from x in a row at y, each made once as PlaceStockBarItem makes it, its
// caption and value widths in the bar's units as its row says (QueryFieldCaptionWidth,
// QueryFieldValueWidth). A row reads kind and length; lookup, lookupKey and lookupShown for a
// combo of a look-up; options, a choice of fixed entries chosen by code, the first chosen;
// notForCustomers, left out for a customer's own login; onFace, dbType and flags, given the field
// when it is made. Compact, each caption takes only its own
// text's room, and a value as wide as a caption (captionValue) no more than a value's.
void PlaceStockFields(CMyDialog& page, CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                      const StockBarWidths& widths, int y = kStockBarTop, int h = kStockBarHeight,
                      bool compact = false);
// A pick-only combo of fixed entries ("code", "text" pairs), its first entry the default.
void FillCodeCombo(CControlItem& combo, const char* const (*entries)[2], std::size_t count);
// The customer condition, unless the login is a customer's own account.
void PlaceStockCustomerCombo(CMyDialog& page, CControlItem& bar, int& x, const StockBarWidths& widths,
                             int y = kStockBarTop, int h = kStockBarHeight);
// The warehouse condition, only for companies with several warehouses.
void PlaceStockWarehouseCombo(CMyDialog& page, CControlItem& bar, int& x, int labelWidth, int valueWidth,
                              bool editable, int y = kStockBarTop, int h = kStockBarHeight);

// The list under the bar, made once and placed at (x, y) from then on.
CControlItem* PlaceStockList(CRZMainClientSubDlg& page, const char* name, const char* caption, const char* uiTable,
                             unsigned flags, int x, int y);

struct StockActionButton {
    int id;
    const char* caption;
    const char* right;     // none: shown to everyone
    bool staffOnly;        // not for a customer's own account
    int gapBefore;         // extra pixels before it, whether or not it is made
    int extraWidth;        // pixels beyond the standard button width
    int gapAfter = 0;
};
// Whether the login may use the button: its right held and, staff-only, not a customer's own login.
// A command whose button is not shown is refused where it runs as well (a key, a post).
[[nodiscard]] bool StockActionShown(const StockActionButton& button);
[[nodiscard]] bool StockActionRefused(std::span<const StockActionButton> buttons, int id);
// The buttons the user may use from x on the list's caption row, each w + 8 apart, closed up
// where the row would reach the layout buttons or run past the list; returns the x after the last.
int PlaceStockActionButtons(CMyDialog& page, const CControlItem& list, int x, const StockActionButton* buttons,
                            std::size_t count);
