#include "Tavo/wms/stockviews/RZWMSInventoryInListSubDlg.h"

namespace
{

// The warehouse before the location in the bar's second row.
const StockLineListType kInLines{
    .list = CRZWMSInventoryInListSubDlg::kList,
    .caption = "物品列表:",
    .lines = {"WMS_IN_ORDER_GOODS_LIST", "/api/queryWMSInList", "ui_table_wms_in_order_goods_list"},
    .orderGoods = {"WMS_ORDER_GOODS_LIST", "/api/v1/wms/in/list/query", "ui_table_wms_order_in_goods_list"},
    .dateCaption = "入库时间从:",
    .warehouseBeforeLocation = true,
    .columns = {},
};

} // namespace

CRZWMSInventoryInListSubDlg::CRZWMSInventoryInListSubDlg(CWnd* pParentWnd)
    : CStockLineListPage(pParentWnd, kInLines)
{
}
