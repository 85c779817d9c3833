/*
 * Describes the unpack record list in constant tables and leaves its running to the shared stock
 * page class. kUnpackPage holds the data side, such as paths, query fields, columns and the
 * invalidate button, while kUnpackForm holds the screen side, such as the date caption, state
 * choice and tick boxes. The constructor hands both to the base class, and the one behaviour added
 * here is what activating a row does.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryUnpackListSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

namespace
{

constexpr const char* kUnpackColumns[] = {"op_time",
                                          "customer_name",
                                          "warehouse_name",
                                          "number",
                                          "name",
                                          "warehouse_location_code",
                                          "quantity",
                                          "item_weight",
                                          "item_gross",
                                          "item_tare",
                                          "item_volume",
                                          "item_r_weight",
                                          "item_r_gross",
                                          "item_r_tare",
                                          "item_r_volume",
                                          "item_un_weight",
                                          "item_un_gross",
                                          "item_un_tare",
                                          "item_un_volume",
                                          "un_warehouse_location_code",
                                          "batch",
                                          "origin",
                                          "factory",
                                          "production_date",
                                          "expiry_date",
                                          "op_name",
                                          "op",
                                          "created_time"};

// Each pair is the value followed by its caption. "0" means all records, not just the valid ones,
// and "1" narrows the list to invalidated ones.
constexpr const char* const kInvalidStates[][2] = {{"0", "全部"}, {"1", "作废"}};
// kUnpackForm keeps a pointer to this choice, so it must have static storage, which a constant at
// namespace level has.
constexpr StockCodeChoiceDef kInvalidChoice{"is_invalid", "状态:", kInvalidStates, 2};

// The first path reads the list and the second changes a record's state; both are found by their
// key, not by their position.
const ApiPathDef kUnpackPaths[] = {{kPathMainQuery, "/api/queryWMSUnpackList"},
                                   {kPathInvalidate, "/api/invalidWMSUnpackList"}};

const QueryFieldDef kUnpackBar[] = {kStockCustomer, kStockGoodsCode, kStockGoodsName};

// The button names no handler, unlike the refresh button of the totals page, so its command id
// alone ties it to an action.
const ToolButtonDef kUnpackTools[] = {
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "wms_unpack_list_invalid"}};

const ListPageDef kUnpackPage{
    .table = "WMS_UNPACK_LIST",
    .mainList = CRZWMSInventoryUnpackListSubDlg::kList,
    .uiTable = "ui_table_wms_unpack_list",
    .paths = kUnpackPaths,
    .tools = kUnpackTools,
    .queryFields = kUnpackBar,
    .columns = kUnpackColumns,
    .layout = ListLayout::Own,
};

// Page default columns and a tick box in every row.
const StockViewForm kUnpackForm{
    .listCaption = "拆包记录:",
    .listFlags = kFmtOwnColumns | kFmtListCheckBoxes,
    .bar = {.dateCaption = "拆包日期从:", .valueByDateText = true, .choice = &kInvalidChoice},
    .excelKind = 0};

} // namespace

// Passing the form along with the page is what spares this class an OnLayout of its own.
CRZWMSInventoryUnpackListSubDlg::CRZWMSInventoryUnpackListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kUnpackPage, kUnpackForm)
{
}

// Both arguments are ignored, so the same dialog opens whatever activation code or list id
// arrives.
void CRZWMSInventoryUnpackListSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenUnpackDlg(3);
}
