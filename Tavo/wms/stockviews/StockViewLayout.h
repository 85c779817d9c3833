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
#include "Tavo/wms/stockviews/StockRecordBar.h"

#include <cstddef>
#include <span>

class CAPPParamItem;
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

// Not a customer's own login: a row of the stock views' tools shown to the staff alone.
[[nodiscard]] bool StaffLogin();
// The buttons the user may use (ToolShown) from x on the list's caption row, each w + 8 apart,
// closed up where the row would reach the layout buttons or run past the list; returns the x
// after the last. A button is sized as the list pages size theirs (its sizedBy caption, at least
// minWidth, extraWidth more, half as wide again when halfWider); gap is room before it when
// shown, roomAfter room after its place whether or not it is shown.
int PlaceStockActionButtons(CMyDialog& page, const CControlItem& list, int x,
                            std::span<const ToolButtonDef> buttons, bool halfWider = false);

// The list's top under the usual bar row and the caption row.
inline constexpr int kStockListTop = kStockBarTop + kStockBarHeight + 8 + kStockCaptionRow;

// A check box on the caption row after the tool buttons, ticked at first as the user's setting of
// its name says (remembered) or not at all; the next one 10 px after it.
struct StockOptionBox {
    const char* name;
    const char* caption;
    int width;
    bool remembered;
    // The split of the rows the box asks of the service while ticked (StockSplitsAsked).
    const char* split = nullptr;
};

// The boxes from x on at top.
void PlaceStockOptionBoxes(CMyDialog& page, std::span<const StockOptionBox> boxes, int x, int top);
// rz_query_type: the splits of the ticked boxes, "|" between them; none while no box is ticked.
void StockSplitsAsked(CMyDialog& page, std::span<const StockOptionBox> boxes, CAPPParamItem* params);

// A choice after the warehouse, its entries ("code", "text" pairs) chosen by code; nothing chosen
// at first, so nothing sent.
struct StockCodeChoiceDef {
    const char* name;
    const char* caption;
    const char* const (*entries)[2];
    int count;
};

// A stock view's query row, from the left: the date range, the fields, the warehouse combo for
// companies of several warehouses, a choice, 查询 and 清除.
struct StockQueryRow {
    StockRecordRow row = {kStockBarTop, kStockBarHeight};
    // The date range's caption; null: none. Its caption and value widths when fixed; 0: the bar's.
    const char* dateCaption = nullptr;
    int dateLabel = 0;
    int dateValue = 0;
    // The bar's value width from a date's own text and 24 px rather than from the date box.
    bool valueByDateText = false;
    bool warehouse = true;
    // The warehouse typed into as well as picked from.
    bool editableWarehouse = false;
    const StockCodeChoiceDef* choice = nullptr;
    // Where the row reaches the Excel buttons (at larger fonts), it closes up before them: each
    // caption after the first field's and the warehouse's takes only its own text's room, then
    // the boxes narrow evenly (never below 60 px) until 清除 stands 8 px clear of them.
    bool clearOfExcel = false;
};

// Places the row of those fields 4 px from the page's left.
void PlaceStockQueryRow(CMyDialog& page, std::span<const QueryFieldDef> fields, const StockQueryRow& form);

// How a stock record list lays out its query row and its list, read with the page's def (its
// main list, layout, query fields and tools): the query row; under it the list with its layout
// tools, 只显选中, the tool buttons, the option boxes and the Excel export.
struct StockViewForm {
    const char* listCaption;
    // The list's flags (its own columns, a tick box in every row).
    unsigned listFlags = 0;
    StockQueryRow bar = {};
    int listTop = kStockListTop;
    // 只显选中 this many pixels right of the list's caption; 0: none.
    int showSelectedGap = 0;
    // The def's tool buttons on the caption row, after 只显选中 or 10 px right of the caption,
    // one and a half standard buttons wide when halfWiderTools.
    bool halfWiderTools = false;
    // Room between the tool buttons and the option boxes.
    int optionsGap = 0;
    std::span<const StockOptionBox> options = {};
    // The Excel buttons: 0 none, 1 export, 3 export and import (export alone without the def's
    // importRight); they end at the list's right end with the def's excelAtListRight.
    int excelKind = 1;
};

// Lays the page out by its def and form; returns the main list item.
CControlItem* LayOutStockView(CRZMainClientSubDlg& page, const StockViewForm& form);
