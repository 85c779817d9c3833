/*
 * Describes the list of stock moves as data for the shared line-list page, which does the work.
 * There is one source of rows and no order-goods form: orderGoods is empty, and the stock page's
 * PrepareTab sets mode 1 just for tabs with a second right, which this one lacks.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryMovementListSubDlg.h"

namespace
{

// warehouse_location_code is followed directly by to_warehouse_location_code, so source and target
// of a move read from left to right.
constexpr const char* kMoveColumns[] = {"op_time",
                                        "task_number",
                                        "customer_name",
                                        "warehouse_name",
                                        "number",
                                        "name",
                                        "spec",
                                        "model",
                                        "batch",
                                        "quantity",
                                        "unit",
                                        "warehouse_location_code",
                                        "to_warehouse_location_code",
                                        "quality",
                                        "pallet_number",
                                        "descr",
                                        "package_quantity",
                                        "bulk_quantity",
                                        "production_date",
                                        "expiry_date",
                                        "remark",
                                        "created_time"};

// One row of the bar, no finished-orders condition.
const StockLineListType kMoveLines{
    .list = CRZWMSInventoryMovementListSubDlg::kList,
    .caption = "移库记录:",
    .lines = {"WMS_MOVING_LIST", "/api/queryWMSMovementList", "ui_table_wms_moving_list"},
    .orderGoods = {},
    .dateCaption = "移库时间从:",
    .warehouseBeforeLocation = false,
    .columns = kMoveColumns,
    .orderList = false,
};

} // namespace

// kMoveLines has static storage and so outlives the page, whether or not the base holds on to it.
CRZWMSInventoryMovementListSubDlg::CRZWMSInventoryMovementListSubDlg(CWnd* pParentWnd)
    : CStockLineListPage(pParentWnd, kMoveLines)
{
    // Has to come after the base constructor, which would otherwise be free to overwrite it. The
    // other margins stay as the base left them.
    m_buttonMargin[1] = 0;
}
