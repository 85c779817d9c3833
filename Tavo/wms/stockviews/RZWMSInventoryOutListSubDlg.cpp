/*
 * Describes the stock-out lines as data for the shared line-list page and adds no behaviour of its
 * own. Two sources are given, the finished out lines and the order goods lines, and the mode in
 * the opening arguments decides between them. PrepareTab of the stock page sets that mode to 1 for
 * a user who holds "wms_out_list_query".
 */
#include "Tavo/wms/stockviews/RZWMSInventoryOutListSubDlg.h"

namespace
{

// One column set is given for the page, not one per source. A field added here should therefore be
// checked against the replies of both query paths, since a user may be shown either.
constexpr const char* kInventoryOutColumns[] = {"making_time",
                                                "i_number",
                                                "out_time",
                                                "note_number",
                                                "number",
                                                "customer_name",
                                                "warehouse_location_code",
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
                                                "item_weight",
                                                "item_gross",
                                                "item_volume",
                                                "piece",
                                                "piece_unit",
                                                "weight",
                                                "gross",
                                                "weight_unit",
                                                "volume",
                                                "volume_unit",
                                                "production_date",
                                                "expiry_date",
                                                "remark",
                                                "created_time"};

// Each braced source holds the table, the query path and the saved-layout table, in that order,
// and the three belong together: mixing them would pair one source's rows with the other's layout.
// The list's own name, "wms_out_op_list", differs from both table names and so stays the same
// whichever source is used. Unlike the move list, this one leaves orderList at its default.
const StockLineListType kOutLines{
    .list = CRZWMSInventoryOutListSubDlg::kList,
    .caption = "物品列表:",
    .lines = {"WMS_OUT_ORDER_GOODS_LIST", "/api/queryWMSOutList", "ui_table_wms_out_order_goods_list"},
    .orderGoods = {"WMS_ORDER_GOODS_LIST", "/api/v1/wms/out/list/query", "ui_table_wms_order_out_goods_list"},
    .dateCaption = "出库时间从:",
    .warehouseBeforeLocation = false,
    .columns = kInventoryOutColumns,
};

} // namespace

// The body is empty because the button margins are left as the base sets them, whereas the move
// list changes one.
CRZWMSInventoryOutListSubDlg::CRZWMSInventoryOutListSubDlg(CWnd* pParentWnd)
    : CStockLineListPage(pParentWnd, kOutLines)
{
}
