#include "Tavo/pss/stock/RZPSSInventoryLinesSubDlgs.h"

#include <iterator>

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

const PssStockLinesKind kPssInLines = {
    "PSS_P_ORDER_GOODS_LIST",
    "pss_in_op_list",
    "ui_pss_p_order_in_list",
    "/api/v1/pss/in/list/query",
    "入库时间从:",
    "物品入库列表:",
    true,
    true,
    false,
    kPssInColumns,
    static_cast<int>(std::size(kPssInColumns)),
};

const PssStockLinesKind kPssOutLines = {
    "PSS_S_ORDER_GOODS_LIST",
    "pss_out_op_list",
    "ui_pss_s_order_out_list",
    "/api/v1/pss/out/list/query",
    "出库时间从:",
    "物品出库列表:",
    false,
    false,
    true,
    kPssOutColumns,
    static_cast<int>(std::size(kPssOutColumns)),
};

} // namespace

CRZPSSInventoryInListSubDlg::CRZPSSInventoryInListSubDlg(CWnd* pParentWnd)
    : CPssStockLinesPage(pParentWnd, kPssInLines)
{
}

CRZPSSInventoryOutListSubDlg::CRZPSSInventoryOutListSubDlg(CWnd* pParentWnd)
    : CPssStockLinesPage(pParentWnd, kPssOutLines)
{
}
