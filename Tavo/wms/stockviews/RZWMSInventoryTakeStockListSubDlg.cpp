/*
 * Shows the stock modifications recorded by counts, using the shared record-list base with
 * constant tables and no code of its own. It reads the same table and query path as the
 * modification tab but offers no tools.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockListSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

namespace
{

// The main query is the one path given: without an invalidate path or tools, this tab changes
// nothing.
const ApiPathDef kCountRecordPaths[] = {{kPathMainQuery, "/api/queryWMSStockModifyList"}};
// The same text as kList, in lower case, while the table below is named in upper case.
const char* const kCountRecordEvents[] = {"wms_goods_stock_modify_list"};

const QueryFieldDef kCountRecordBar[] = {
    {.name = "number", .caption = "单号:", .halfCaption = true, .length = 16},
    kStockCustomerNamed,
};

const ListPageDef kCountRecordPage{
    .table = "WMS_GOODS_STOCK_MODIFY_LIST",
    .mainList = CRZWMSInventoryTakeStockListSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_modify_list",
    .paths = kCountRecordPaths,
    .events = kCountRecordEvents,
    .queryFields = kCountRecordBar,
    .layout = ListLayout::Own,
};

// The dates at the earliest bar's widths, widened where a larger font needs room for the day.
const StockViewForm kCountRecordForm{
    .listCaption = "库存修改记录表:",
    .bar = {.dateCaption = "入库日期从:", .dateLabel = 80, .dateValue = 100, .warehouse = false},
    .excelKind = 0};

} // namespace

CRZWMSInventoryTakeStockListSubDlg::CRZWMSInventoryTakeStockListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kCountRecordPage, kCountRecordForm)
{
}
