#pragma once
// What the stock views lay out alike: the standard label and value widths of their query bars,
// the warehouse and customer conditions by account and action buttons by right on the list's
// caption row; their bar items, field rows and list are placed as the framework places them
// (QueryBarItems.h).

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/QueryBarItems.h"
#include "Tavo/framework/lists/StockQueryFields.h"

#include <cstddef>
#include <span>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;
class UITableDef;

inline constexpr int kStockBarTop = 8;
inline constexpr int kStockBarHeight = 32;
inline constexpr int kStockCaptionRow = 28;

struct StockBarWidths {
    int label; // "对账日期从:" plus 4, at least 80
    int value; // "2017-07-21" plus 24, at least 100
};
[[nodiscard]] StockBarWidths MeasureStockBar(CMyDialog& page);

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

// Stock comes in from a workbook only for holders of the import right, whether the command comes
// from the import button, its menu, a key or a post: the rows of a stock page's def.
inline constexpr ToolButtonDef kStockImportTools[] = {
    {.id = kCmdImportWorkbook, .caption = "导入", .right = "wms_inventory_import"},
    {.id = kCmdMenuImportWorkbook, .caption = "导入", .right = "wms_inventory_import"},
    {.id = kCmdMenuImportUpdate, .caption = "导入更新", .right = "wms_inventory_import"},
};

// The fields left to right from x on a row at y, h high (the bar's top row, 10 px lower than the
// bar), each made once and laid by its layout's column at the bar's widths as its row says
// (QueryFieldCaptionWidth, QueryFieldValueWidth). A row reads kind; notForCustomers, left out
// for a customer's own login; lookup, lookupKey and lookupShown, a combo of a look-up; and
// constantType, a pick-only combo of the constants of that type. Such a combo and the one named
// lookupCombo show their look-up's entries from their first window (an empty first entry: any
// state until one is chosen). The x after the last.
int PlaceStockColumnFields(CMyDialog& page, CControlItem& bar, const UITableDef* layout,
                           std::span<const QueryFieldDef> fields, int x, const StockBarWidths& widths,
                           const char* lookupCombo, int y = kStockBarTop, int h = kStockBarHeight - 10);
// A pick-only combo of fixed entries ("code", "text" pairs), its first entry the default.
void FillCodeCombo(CControlItem& combo, const char* const (*entries)[2], std::size_t count);
// The customer condition, unless the login is a customer's own account.
void PlaceStockCustomerCombo(CMyDialog& page, CControlItem& bar, int& x, const StockBarWidths& widths,
                             int y = kStockBarTop, int h = kStockBarHeight);
// The warehouse condition, only for companies with several warehouses.
void PlaceStockWarehouseCombo(CMyDialog& page, CControlItem& bar, int& x, int labelWidth, int valueWidth,
                              bool editable, int y = kStockBarTop, int h = kStockBarHeight);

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
