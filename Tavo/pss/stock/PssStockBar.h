#pragma once
// The parts the stock pages of the purchase-sales-stock ledger share: the query bar laid out from
// the page's field rows, the places of the bar, the list and its caption row, and the margins.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/StockQueryFields.h"
#include "Tavo/pss/common/PssPageParts.h"

#include <span>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

// The bar starts at the top margin; the list lies 45 + 20 px below the bar's top.
inline constexpr int kPssStockLeft = 4;
inline constexpr int kPssStockBarTop = 0;
inline constexpr int kPssStockListTop = kPssStockBarTop + 45 + 20;
inline constexpr int kPssStockCaptionTop = kPssStockListTop - kPssCaptionRow;

// The bar's usual fields besides the goods conditions (kStockGoodsCode, kStockGoodsName,
// kStockBatch). Names are sent as shown: the customer and the suppliers by name.
inline constexpr QueryFieldDef kPssStockCustomer{.name = "supplier_name",
                                                 .caption = "客户:",
                                                 .wide = true,
                                                 .kind = "combo",
                                                 .halfCaption = true,
                                                 .lookupKey = "id",
                                                 .lookupShown = "name",
                                                 .length = 64,
                                                 .lookup = "RZ_CUSTOMER"};
// A blank entry first; the names come from the supplier look-up.
inline constexpr QueryFieldDef kPssStockSupplier{.name = "supplier_name",
                                                 .caption = "供应商:",
                                                 .wide = true,
                                                 .kind = "combo",
                                                 .lookupKey = "id",
                                                 .lookupShown = "name",
                                                 .emptyEntry = true,
                                                 .length = 64};
inline constexpr QueryFieldDef kPssStockWarehouse{
    .name = "warehouse_id", .caption = "仓库:", .kind = "combo", .halfCaption = true, .valueMore = 60};

// The field with its entries starting from the customer list.
constexpr QueryFieldDef FromPssCustomers(QueryFieldDef field)
{
    field.lookup = "RZ_CUSTOMER";
    return field;
}

// The page's margins for the list and the page bar: left kPssStockLeft, top and bottom as given.
constexpr PageMargins PssStockMargins(int top, int bottom)
{
    return {.side = kPssStockLeft, .top = top, .buttonRow = bottom};
}

// The fields left to right from x in a row at y, each made once, its caption and value widths
// in the bar's units as its row says (QueryFieldCaptionWidth, QueryFieldValueWidth). A row reads:
// kind and length; lookup, lookupKey and lookupShown for a combo of names, which sends the name
// shown; emptyEntry, a blank entry first; options, a choice of fixed entries sent by code, the
// first chosen; dbType. "warehouse_id" is the choice of the session's warehouses and shows only
// when the session keeps several.
void PlacePssStockFields(CMyDialog& page, CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                         int y, const PssBarUnits& units);
// A check box on the list's caption row from x, centred as the tool buttons are; made once with
// the value given ("1" ticked), moved on every call.
void PlacePssStockCheck(CMyDialog& page, const char* name, const char* caption, int x, int width,
                        const char* firstValue);
// The page as its def says: the date range when it has one, the fields and the query buttons in
// a row at the top, and the list (PlacePssStockList) under them; the list.
CControlItem* LayoutPssStockPage(CRZMainClientSubDlg& page, const ListPageDef& def, bool imports = false);
// The def's main list at (kPssStockLeft, y) with its caption, flags (ticks, own columns, the
// def's list flags), the palette's grid lines, the layout buttons and the export button, and the
// import button too when imports.
CControlItem* PlacePssStockList(CRZMainClientSubDlg& page, const ListPageDef& def, int y,
                                bool imports = false);
