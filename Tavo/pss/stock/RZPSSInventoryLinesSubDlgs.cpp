/*
 * Defines the stock-in and stock-out line pages as two constant kinds, each with its columns,
 * query address and two rows of fields. The classes add only a constructor that passes their kind
 * to CPssStockLinesPage, which does the layout and the queries. The kinds live at namespace scope
 * because the page keeps a reference to the one it is given.
 */
#include "Tavo/pss/stock/RZPSSInventoryLinesSubDlgs.h"

#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr const char* kPssInColumns[] = {
    "making_time",
    "in_time",
    "number",
    "supplier_name",
    "order_number",
    "lc",
    "name",
    "spec",
    "package_quantity",
    "bulk_quantity",
    "quantity",
    "unit",
    "batch",
    "pallet_number",
    "descr",
    "production_date",
    "expiry_date",
    "remark",
    "created_time",
};

// Compared with kPssInColumns this has out_time in place of in_time, order_number further forward,
// and rest_stock, r_quantity and c_quantity in addition.
constexpr const char* kPssOutColumns[] = {
    "making_time",
    "order_number",
    "out_time",
    "number",
    "supplier_name",
    "lc",
    "name",
    "spec",
    "rest_stock",
    "r_quantity",
    "c_quantity",
    "package_quantity",
    "bulk_quantity",
    "quantity",
    "unit",
    "batch",
    "pallet_number",
    "descr",
    "production_date",
    "expiry_date",
    "remark",
    "created_time",
};

// The main query is the only address either page has, as neither saves anything.
const ApiPathDef kPssInPaths[] = {{kPathMainQuery, "/api/v1/pss/in/list/query"}};
const ApiPathDef kPssOutPaths[] = {{kPathMainQuery, "/api/v1/pss/out/list/query"}};

// The suppliers of the stock-in lines start from the customer list.
const QueryFieldDef kPssInFirstRow[] = {FromPssCustomers(kPssStockSupplier)};
// Used as it stands, with no lookup table named. FromPssCustomers takes its field by value, so the
// change made for kPssInFirstRow does not reach this one.
const QueryFieldDef kPssOutFirstRow[] = {kPssStockSupplier};

// Kept apart from the shared kStockBatch and used by both pages, so a change here affects the
// stock-in and the stock-out bar alike.
constexpr QueryFieldDef kPssLinesBatch = {
    .name = "batch", .caption = "批号:", .halfCaption = true, .length = 32, .dbType = "id"};
constexpr QueryFieldDef kPssLinesLocation = {
    .name = "lc", .caption = "库位:", .halfCaption = true, .length = 32, .captionValue = true};
const QueryFieldDef kPssInSecondRow[] = {kStockGoodsCode, kStockGoodsName, kPssLinesBatch, kPssLinesLocation,
                                         kPssStockWarehouse};
// The warehouse stands before the location here. When the session does not keep several
// warehouses, PlacePssStockFields skips it and the location moves left into its place.
const QueryFieldDef kPssOutSecondRow[] = {kStockGoodsCode, kStockGoodsName, kPssLinesBatch,
                                          kPssStockWarehouse, kPssLinesLocation};

// The stock-in lines show every captioned column of the layout, the stock-out lines the default
// set.
const PssStockLinesKind kPssInLines = {
    .page = {.table = "PSS_P_ORDER_GOODS_LIST",
             .mainList = "pss_in_op_list",
             .uiTable = "ui_pss_p_order_in_list",
             .caption = "物品入库列表:",
             .paths = kPssInPaths,
             .queryFields = kPssInFirstRow,
             .columns = kPssInColumns,
             .layout = ListLayout::Own,
             .dateCaption = "入库时间从:",
             .ticks = false,
             .listFlags = kFmtListFilterRow | kFmtNumeric,
             .uneditableGrid = true,
             .lookups = {.suppliers = true},
             .margins = PssStockMargins(kPssLinesMargin, kPssLinesMargin)},
    .secondRow = kPssInSecondRow,
};

// Unlike kPssInLines this sets ownColumns, which PlacePssStockList turns into kFmtOwnColumns.
// dateCaption has to be set for a kind of this page: CPssStockLinesPage::OnLayout places the date
// range every time, whereas LayoutPssStockPage leaves it out when the caption is null.
const PssStockLinesKind kPssOutLines = {
    .page = {.table = "PSS_S_ORDER_GOODS_LIST",
             .mainList = "pss_out_op_list",
             .uiTable = "ui_pss_s_order_out_list",
             .caption = "物品出库列表:",
             .paths = kPssOutPaths,
             .queryFields = kPssOutFirstRow,
             .columns = kPssOutColumns,
             .layout = ListLayout::Own,
             .dateCaption = "出库时间从:",
             .ticks = false,
             .ownColumns = true,
             .listFlags = kFmtListFilterRow | kFmtNumeric,
             .uneditableGrid = true,
             .lookups = {.suppliers = true},
             .margins = PssStockMargins(kPssLinesMargin, kPssLinesMargin)},
    .secondRow = kPssOutSecondRow,
};

} // namespace

// Passing a namespace-scope constant meets the base's need for a kind that outlives the page; a
// local one would leave m_kind dangling.
CRZPSSInventoryInListSubDlg::CRZPSSInventoryInListSubDlg(CWnd* pParentWnd)
    : CPssStockLinesPage(pParentWnd, kPssInLines)
{
}

CRZPSSInventoryOutListSubDlg::CRZPSSInventoryOutListSubDlg(CWnd* pParentWnd)
    : CPssStockLinesPage(pParentWnd, kPssOutLines)
{
}
