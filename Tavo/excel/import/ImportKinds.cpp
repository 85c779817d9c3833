/*
 * Maps an import code to its title, reading routine and request size through one constant table.
 * Callers get a copy of the matching entry, or a fallback that reads nothing, so a lookup cannot
 * fail.
 */
#include "Tavo/excel/import/ImportKinds.h"

namespace
{

// Codes are compared as spelled, so "quotaion" and "wms_purhase_order" are keys in just that form;
// respelling one here alone would send its code to the fallback. Titles are no keys, since several
// entries share one, and kinds that share a routine can be told apart only by their code. The
// values in each entry follow the order of the struct's members.
constexpr ImportKind kKinds[] = {
    {"temp_s_order", "托运单导入", ImportRoutine::Waybills, 50},
    {"transport_order", "运输单导入", ImportRoutine::TransportOrders, 50},
    {"rz_order", "订单导入", ImportRoutine::Orders, 50},
    {"t_order", "订单导入", ImportRoutine::Orders, 50},
    {"rz_order_expense", "订单支出导入", ImportRoutine::Orders, 50},
    {"rz_order_fee", "订单收入导入", ImportRoutine::Orders, 50},
    {"consignee_name", "收货人信息导入", ImportRoutine::Orders, 50},
    {"wms_e_order", "托运单导入", ImportRoutine::Orders, 50},
    {"journal", "日记账导入", ImportRoutine::None, 100},
    {"wmns_front", "托运单导入", ImportRoutine::WmsFronts, 100},
    {"wms_goods", "仓储商品信息导入", ImportRoutine::WmsGoods, 100},
    {"wms_purhase_order", "仓储采购订单导入", ImportRoutine::WmsPurchaseOrders, 100},
    {"wms_sales_order", "仓储销售订单导入", ImportRoutine::WmsSalesOrders, 100},
    {"wms_order_in", "入库单导入", ImportRoutine::WmsOrders, 50},
    {"wms_order_out", "出库单导入", ImportRoutine::WmsOrders, 50},
    {"wms_customer", "托运单导入", ImportRoutine::Partners, 100},
    {"rz_customer", "客户信息导入", ImportRoutine::Partners, 100},
    {"rz_carrier", "承运商信息导入", ImportRoutine::Partners, 100},
    {"rz_supplier", "供应商信息导入", ImportRoutine::Partners, 100},
    {"quotaion", "客户报价导入", ImportRoutine::Quotations, 100},
    {"carrier_quotaion", "承运商报价导入", ImportRoutine::Quotations, 100},
    {"wms_goods_stock", "仓储初始库存导入", ImportRoutine::WmsStock, 100},
    {"wms_location", "仓储库位导入", ImportRoutine::WmsLocations, 100},
    // The purchase-sales-stock goods and their initial stock read as the warehouse ones do.
    {"pss_goods", "商品信息导入", ImportRoutine::WmsGoods, 100},
    {"pss_goods_stock", "初始库存导入", ImportRoutine::WmsStock, 100},
    {"employee", "员工信息导入", ImportRoutine::Employees, 100},
    {"vehicle", "车辆信息导入", ImportRoutine::Vehicles, 100},
    {"s_order_goods", "托运单导入", ImportRoutine::ItemRows, 100},
    {"settlement_item", "托运单导入", ImportRoutine::ItemRows, 100},
    {"customer_contract_item", "客户合同导入", ImportRoutine::ItemRows, 100},
    {"carrier_contract_item", "承运商合同导入", ImportRoutine::ItemRows, 100},
    {"tms_customer_contract_item", "客户合同导入", ImportRoutine::TmsContractItems, 100},
    {"tms_carrier_contract_item", "承运商合同导入", ImportRoutine::TmsContractItems, 100},
    {"3pl_order", "订单导入", ImportRoutine::ThreePLOrders, 50},
    {"temp_transfer_order", "中转单导入", ImportRoutine::TransferOrders, 100},
    {"wms_rate", "托运单导入", ImportRoutine::WmsRates, 100},
    {"line", "线路导入", ImportRoutine::Lines, 100},
    {"upload_s_order", "上传离线运单", ImportRoutine::None, 100},
};

} // namespace

// The search stops at the first match, so a second entry with the same code would never be
// reached. The copy stays valid for the whole run, because its pointers refer to string literals.
ImportKind FindImportKind(const CString& code)
{
    for (const ImportKind& kind : kKinds)
        if (code == kind.code)
            return kind;
    // The empty code marks the fallback. The routine None does not, because "journal" and
    // "upload_s_order" have it too.
    return {"", "托运单导入", ImportRoutine::None, 100};
}
