#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/wms/WmsOrderSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

#include <string>

// Warehouse charging: storage fees by stock or by rented area, by location from a daily
// snapshot, a monthly report with a column per day, the fees of stock-in and stock-out orders
// and the warehouse's expenses.

namespace
{

// A column whose caption band is 20 high, with its caption centred unless told otherwise.
constexpr ColumnSpec Banded(ColumnSpec column, UINT namealign = kAlignCenter)
{
    column.height = 20;
    column.namealign = namealign;
    return column;
}

// clang-format off
// The charging method is a coded value of kind float: it carries the coded-value and the
// numeric flag, and consumers must keep the leading zeros of its code for the lookup.
const ColumnSpec kWarehouseStorageFeeColumns[] = {
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    Banded({"customer_name", "客户", "string", 0, 200}),
    {"rent_area", "租面积(平米)", "float", 12, 80},
    Banded({"number", "商品编码", "string", 0, 80}),
    Banded({"name", "商品名称", "string", 0, 200}),
    Banded({"en_name", "英文名称", "string", 128, 200}, 0),
    {"bar_code", "条码", "string", 0, 80},
    Banded({"spec", "商品规格", "string", 0, 120}),
    Banded({"model", "商品型号", "string", 0, 80}),
    Banded({"warehouse_charge_type", "计费方式", "float", 12, 120, kFmtCoded, "warehouse_charge_type"}),
    {"warehouse_price", "单价", "float", 12, 80},
    {"stock", "上期结余", "float", 12, 80},
    {"quantity_in", "入库数量", "float", 12, 80},
    {"quantity_out", "出库数量", "float", 12, 80},
    {"modify_stock", "盘点", "float", 12, 80},
    {"total_stock", "库存小计", "float", 12, 80},
    Banded({"monthly", "月份", "string", 0, 80}),
    Banded({"days", "天数", "string", 0, 80}),
    Banded({"piece_stock", "件数", "float", 12, 80}),
    Banded({"weight_stock", "吨数", "float", 12, 80}),
    Banded({"volume_stock", "方数", "float", 12, 80}),
    Banded({"area_stock", "平方米数", "float", 12, 80}),
    Banded({"location_stock", "库位数", "float", 12, 80}),
    Banded({"unit", "单位", "string", 0, 40}),
    Banded({"price", "单价", "float", 12, 80}),
    Banded({"storage_fee", "仓储费", "money", 12, 80}),
    Banded({"storage_fee_tax", "仓储费(含税)", "money", 12, 80}),
    Banded({"item_weight", "单位重量", "float", 12, 40}),
    Banded({"item_volume", "单位体积", "float", 12, 40}),
    Banded({"package_piece", "包装件数", "float", 12, 40}),
};

// Here the charging method is a plain coded text.
const ColumnSpec kWmsLocationSnapshotColumns[] = {
    {"date_mark", "日期", "date", 0, 100},
    {"customer_name", "客户名称", "string", 64, 160},
    {"warehouse_charge_type", "计费方式", "string", 16, 80, kFmtCoded, "warehouse_charge_type"},
    {"warehouse_price", "仓储费单价", "float", 12, 80},
    {"warehouse_location_count", "库位数", "int", 12, 80},
    {"storage_fee", "仓储费", "money", 12, 80},
};

// The monthly report: these, a column per day of any month, then the tail below.
const ColumnSpec kWarehouseFeeHeadColumns[] = {
    Banded({"customer_name", "客户", "string", 0, 120}),
    Banded({"number", "商品编码", "string", 0, 80}),
    Banded({"name", "商品名称", "string", 0, 120}),
    {"en_name", "英文名称", "string", 128, 0},
    Banded({"spec", "商品规格", "string", 0, 120}),
    Banded({"model", "商品型号", "string", 0, 80}),
    Banded({"warehouse_charge_type", "计费方式", "float", 12, 80, kFmtCoded, "warehouse_charge_type"}),
    Banded({"warehouse_price", "单价", "float", 12, 40}),
    Banded({"total_stock", "库存小计", "float", 12, 80}),
    Banded({"unit", "单位", "string", 0, 40}),
    Banded({"warehouse_fee", "仓储费", "money", 12, 80}),
};
const ColumnSpec kWarehouseFeeTailColumns[] = {
    Banded({"item_weight", "单位重量", "float", 12, 80}),
    Banded({"item_volume", "单位体积", "float", 12, 80}),
    Banded({"package_piece", "包装件数", "float", 12, 80}),
};

const ColumnSpec kWarehouseInOutFeeColumns[] = {
    {"number", "单号", "string", 16, 80},
    {"wms_order_type", "类型", "string", 16, 60, kFmtCoded, "wms_order_type"},
    {"customer_name", "客户名称", "string", 0, 160},
    {"making_time", "制单日期", "date", 0, 140},
    {"total_fee", "费用合计", "money", 12, 80},
    {"freight", "运费", "money", 12, 80},
    {"unloading_fee", "装卸费", "money", 12, 80},
    {"forklift_fee", "叉车费", "money", 12, 0},
    {"packing_fee", "包装费", "money", 12, 80},
    {"process_fee", "加工费", "money", 12, 80},
    {"labeling_fee", "贴标签费", "money", 12, 0},
    {"materials_fee", "材料费", "money", 12, 80},
    {"entry_fee", "入库费", "money", 12, 80},
    {"out_fee", "出库费", "money", 12, 80},
    {"advanced_fee", "代付费", "money", 12, 80},
    {"unstuffing_fee", "掏/装箱费", "money", 12, 80},
};

// No column is given a width.
const ColumnSpec kWarehouseOrderExpenseFeeColumns[] = {
    {"op_time", "日期", "datetime"},
    {"customer_name", "客户名称", "string"},
    KeyedBy({"carrier_name", "承运商", "string"}, "id", "name"),
    {"piece", "件数", "float", 12},
    {"weight", "重量", "float", 12},
    {"volume", "体积", "float", 12},
    {"freight", "运费", "money", 12},
    {"unloading_fee", "装卸费", "money", 12},
    {"forklift_fee", "叉车费", "money", 12},
    {"returned_fee", "退货费", "money", 12},
    {"sorting_fee", "分拣费", "money", 12},
    {"packing_fee", "包装费", "money", 12},
    {"process_fee", "加工费", "money", 12},
    {"materials_fee", "材料费", "money", 12},
    {"entry_fee", "入库费", "money", 12},
    {"labeling_fee", "贴标签费", "money", 12},
    {"advanced_fee", "代付费", "money", 12},
    {"unstuffing_fee", "掏箱费", "money", 12},
    {"total_fee", "费用合计", "money", 12},
};
// clang-format on

const UIStep kWarehouseStorageFeeSteps[] = {AllOf("WAREHOUSE_STORAGE_FEE"), Remove("rent_area"),
                                            Remove("days")};
const UIStep kWarehouseAreaFeeSteps[] = {
    AllOf("WAREHOUSE_STORAGE_FEE"),
    Remove("number"),
    Remove("name"),
    Remove("en_name"),
    Remove("spec"),
    Remove("model"),
    Remove("monthly"),
    Remove("total_stock"),
    Remove("piece_stock"),
    Remove("volume_stock"),
    Remove("weight_stock"),
};
const UIStep kWarehouseLocationFeeSteps[] = {AllOf("WMS_LOCATION_SNAPSHOT")};
const UIStep kWarehouseFeeSteps[] = {AllOf("WAREHOUSE_FEE")};
const UIStep kWarehouseInOutFeeSteps[] = {AllOf("WAREHOUSE_IN_OUT_FEE")};

const TableSpec kWarehouseFeeTable = {"WAREHOUSE_FEE", "o", "客户仓储费表",
                                      "table",         "",  kWarehouseFeeHeadColumns};

} // namespace

const TableSpec kWarehouseStorageFeeTable = {"WAREHOUSE_STORAGE_FEE",    "o", "客户仓储费表", "table", "",
                                             kWarehouseStorageFeeColumns};
const UITableRecipe kWarehouseStorageFeeUITable = {
    "ui_table_warehouse_storage_fee", "", "仓储动态计费", "ui_table", "wms_storage_fee_mg",
    kWarehouseStorageFeeSteps};
const UITableRecipe kWarehouseAreaFeeUITable = {
    "ui_table_warehouse_area_fee", "", "仓储固定计费", "ui_table", "wms_storage_fee_mg",
    kWarehouseAreaFeeSteps};
const TableSpec kWmsLocationSnapshotTable = {"WMS_LOCATION_SNAPSHOT",    "", "仓储库位快照", "table", "table",
                                             kWmsLocationSnapshotColumns};
const UITableRecipe kWarehouseLocationFeeUITable = {
    "ui_table_warehouse_location_fee", "", "仓储库位计费", "ui_table", "wms_storage_fee_mg",
    kWarehouseLocationFeeSteps};
const UITableRecipe kWarehouseFeeUITable = {
    "ui_table_warehouse_fee", "", "仓储费", "ui_table", "rz_warehouse_report_mg", kWarehouseFeeSteps};
const TableSpec kWarehouseInOutFeeTable = {"WAREHOUSE_IN_OUT_FEE",   "", "进出库费", "table", "table",
                                           kWarehouseInOutFeeColumns};
const UITableRecipe kWarehouseInOutFeeUITable = {
    "ui_table_warehouse_in_out_fee", "", "进出库费", "ui_table", "wms_order_fee_mg", kWarehouseInOutFeeSteps};
const TableSpec kWarehouseOrderExpenseFeeTable = {
    "WAREHOUSE_ORDER_EXPENSE_FEE", "o", "仓储费用支出表", "table", "", kWarehouseOrderExpenseFeeColumns};
const UITableRecipe kWarehouseOrderExpenseFeeUITable = {"ui_table_warehouse_order_expense_fee",
                                                        "WAREHOUSE_ORDER_EXPENSE_FEE",
                                                        "仓储支出",
                                                        "ui_table",
                                                        "rz_warehouse_report_mg",
                                                        kAllOfItsTable};

// A column per day, named 1 to 31 and captioned "1日" to "31日", whatever the month.
void CTableContainer::DefineWarehouseFeeTable()
{
    CControlItem* table = RegisterTable(kWarehouseFeeTable);
    for (int day = 1; day <= 31; ++day) {
        const std::string name = std::to_string(day);
        const std::string caption = name + "日";
        const ColumnSpec column = Banded({name.c_str(), caption.c_str(), "float", 12, 60});
        AppendColumns(table, {&column, 1});
    }
    AppendColumns(table, kWarehouseFeeTailColumns);
}
