#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/wms/WmsStockSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Stock lines and their locations, the daily stock history, the record of stock
// modifications, and moves between locations with their picking and putaway tasks.

namespace
{

// clang-format off
// One goods item of one customer at one location, pallet and batch. A change of expired_days
// does not re-check its row against the filters.
const ColumnSpec kWmsGoodsStockColumns[] = {
    WithFmt2({"customer_name", "客户名称", "string", 64, 180}, kFmt2ScanColumn),
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    WithFmt2({"number", "商品编码", "string", 32, 80}, kFmt2ScanColumn),
    {"package_stock", "箱数", "int", 12, 80},
    {"bulk_stock", "散数", "float", 12, 80},
    {"stock", "库存", "float", 12, 80},
    {"r_stock", "已分配", "float", 12, 80},
    {"valid_stock", "可用库存", "float", 12, 80},
    {"release_stock", "未冻结库存", "float", 12, 80},
    {"hold_stock", "冻结库存", "float", 12, 80},
    {"unit", "单位", "string", 16, 60},
    {"in_days", "在库天数", "int", 12, 60},
    {"warehouse_location_code", "库位", "string", 16, 100},
    {"pallet_number", "托盘号", "string", 16, 80},
    {"batch", "批号", "string", 32, 80},
    {"grade", "等级", "string", 16, 80},
    {"production_date", "生产日期", "date", 0, 120},
    {"expiry_date", "过期日期", "date", 0, 120, kFmtDueDate},
    {"is_expired", "过期", "bool", 0, 60},
    WithFmt2({"expired_days", "过期天数", "int", 12, 80}, kFmt2NoTextFilter),
    {"in_time", "入库时间", "datetime", 0, 120},
    {"piece", "件数", "float", 12, 60},
    {"weight", "重量", "weight", 12, 80},
    {"gross", "毛重", "weight", 12, 80},
    {"i_weight", "入库重量", "weight", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"i_volume", "入库体积", "float", 12, 80},
    {"length", "长度", "float", 12, 80},
    {"area", "面积", "float", 12, 80},
    {"package", "入库包装", "string", 16, 80},
    {"is_bonded", "保税", "bool", 0, 40},
    {"is_unpack", "拆包", "bool", 0, 40},
    {"quality", "品质", "string", 16, 80},
    {"r_l", "长", "float", 12, 80},
    {"r_w", "宽", "float", 12, 80},
    {"r_h", "高", "float", 12, 80},
    {"l", "长", "float", 12, 80},
    {"w", "宽", "float", 12, 80},
    {"h", "高", "float", 12, 80},
    {"item_c_volume", "入单品体积", "float", 12, 80},
    {"item_c_weight", "入单品重量", "float", 12, 80},
    {"item_volume", "单品体积", "float", 12, 80},
    {"item_weight", "单品重量", "float", 12, 80},
    {"item_gross", "单品毛重", "float", 12, 80},
    {"is_init", "类型", "string", 0, 60, kFmtCoded, "sk_type"},
    {"trace_code", "SN码", "string", 128, 80},
    {"update_time", "最近出库时间", "datetime", 0, 120},
    {"wc", "质保书", "int", 12, 60},
    {"remark", "备注", "string", 128, 120},
    {"customer_id", "CSID", "string", 0, 80},
};

const ColumnSpec kWmsLocationColumns[] = {
    {"code", "编码", "string", 16, 80},
    {"locator_type", "类型", "string", 16, 80, kFmtCoded, "locator_type"},
    {"use_type", "用途", "string", 16, 80, kFmtCoded | kFmtReadOnly, "use_type"},
    {"zone", "库区", "string", 16, 80},
    {"lane", "通道", "string", 16, 80},
    {"wms_location_state", "状态", "string", 16, 80, kFmtCoded, "wms_location_state"},
    {"pk_path", "拣货路径", "int", 12, 80},
    {"y", "排", "int", 12, 40},
    {"x", "列", "int", 12, 40},
    {"z", "层", "int", 12, 40},
    {"color", "颜色", "string", 8, 60},
    {"l", "长(mm)", "int", 12, 80},
    {"w", "宽(mm)", "int", 12, 80},
    {"h", "高(mm)", "int", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    KeyedBy({"warehouse_name", "仓库", "string", 32, 80}, "id", "name"),
    {"warehouse_code", "仓库编码", "string", 32, 80},
    {"c_num", "计费库位数", "float", 12, 80},
};

const ColumnSpec kWmsInventoryHistoryColumns[] = {
    {"day", "日期", "date", 0, 100},
    {"customer_name", "客户名称", "string", 64, 160},
    {"warehouse_name", "仓库名称", "string", 32, 80},
    {"init_stock", "期初库存", "float", 12, 80},
    {"quantity_in", "入库数量", "float", 12, 80},
    {"quantity_out", "出库数量", "float", 12, 80},
    {"quantity", "库存", "float", 12, 80},
    {"unit", "单位", "string", 8, 50},
    {"init_piece", "期初件数", "float", 12, 80},
    {"in_piece", "入库件数", "float", 12, 80},
    {"out_piece", "出库件数", "float", 12, 80},
    {"piece", "件数", "float", 12, 80},
    {"init_weight", "期初重量", "float", 12, 80},
    {"init_weight_t", "期初吨", "float", 12, 80},
    {"in_weight", "入库重量", "float", 12, 80},
    {"in_weight_t", "入库吨", "float", 12, 80},
    {"out_weight", "出库重量", "float", 12, 80},
    {"out_weight_t", "出库吨", "float", 12, 80},
    {"weight", "重量", "float", 12, 80},
    {"weight_t", "吨", "float", 12, 80},
    {"init_volume", "期初体积", "float", 12, 80},
    {"in_volume", "入库体积", "float", 12, 80},
    {"out_volume", "出库体积", "float", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"item_weight", "单位重量", "float", 12, 80},
    {"item_volume", "单位体积", "float", 12, 80},
    {"package_piece", "包装件数", "float", 12, 80},
    {"weight_unit", "重量单位", "string", 16, 80},
    {"volume_unit", "体积单位", "string", 16, 80},
};

// Each counted value stands beside the former one under the same name with "new_".
constexpr auto kWmsGoodsStockModifyListColumns = JoinColumns({
    {"op_time", "盘点时间", "datetime", 0, 140},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    {"customer_name", "客户名称", "string", 0, 160},
}, kStockChangeColumns, {
    {"is_converted", "已转换", "bool", 0, 80},
});

const ColumnSpec kWmsMovingListColumns[] = {
    {"op_time", "移库日期", "datetime", 0, 120},
    {"task_number", "任务编号", "string", 16, 80},
    {"moving_status", "状态", "string", 4, 80, kFmtCoded, "moving_status"},
    {"s_stock", "库存数量", "float", 12, 80},
    {"package_quantity", "移出箱数", "int", 12, 80},
    {"bulk_quantity", "移出散数", "float", 12, 80},
    {"quantity", "移库数量", "float", 12, 80},
    {"unit", "单位", "string", 16, 80},
    {"warehouse_location_code", "移出库位", "string", 16, 80},
    {"to_warehouse_location_code", "移入库位", "string", 16, 80},
    {"executor", "执行人", "string", 16, 80},
    {"executor_name", "执行人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kWmsMovingTaskColumns[] = {
    {"moving_number", "任务编号", "string", 0, 80},
    {"making_time", "制单时间", "datetime", 0, 140},
    {"warehouse_name", "仓库", "string", 0, 80},
    {"customer_name", "客户名称", "string", 64, 80},
    {"op_time", "执行时间", "datetime", 0, 140},
    {"moving_status", "状态", "string", 4, 80, kFmtCoded, "moving_status"},
    {"warehouse_location_code", "移出库位", "string", 32, 80},
    {"number", "货品编码", "string", 32, 80},
    {"number_1", "货品子码", "string", 32, 80},
    {"batch", "批号", "int", 12, 80},
    {"zone", "区域", "string", 128, 120},
    {"p_qty", "计划移库数量", "float", 12, 120},
    {"picked_qty", "已拣货数量", "float", 12, 120},
    {"pp_qty", "计划上架数量", "float", 12, 120},
    {"put_qty", "已上架数量", "float", 12, 120},
    {"executor", "执行人", "string", 16, 80},
    {"executor_name", "执行人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kWmsMovingTaskDetailColumns[] = {
    {"op_time", "执行时间", "datetime", 0, 140},
    {"to_location", "移入库位", "string", 32, 80},
    {"pp_qty", "计划上架数量", "float", 12, 120},
    {"putaway_qty", "实际上架数量", "float", 12, 120},
    {"executor", "执行人", "string", 16, 80},
    {"executor_name", "执行人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};
// clang-format on

const UIStep kWmsGoodsStockSteps[] = {AllOf("WMS_GOODS_STOCK"), Own("key", "商品键值", "string", 80)};
// A stock line and its goods travel as one row, joined by name: the goods columns whose names
// the stock line holds show the stock line's. The own columns are for the pickers and order
// forms that fill them.
constexpr auto kWmsGoodsStockWithGoodsSteps = JoinSteps(
    {
        AllOf("WMS_GOODS_STOCK"),
        AllOf("WMS_GOODS"),
        Own("op_time", "入库时间", "datetime", 140),
        Own("quantity", "出数量", "float", 60),
        Own("out_piece", "出件数", "float", 60),
        Own("out_weight", "出重量", "float", 60),
        Own("package_quantity", "出箱数", "int", 60),
        Own("bulk_quantity", "出散数", "float", 60),
        Own("note_number", "入库单号", "string", 80),
        Own("in_remark", "上架备注", "string", 150),
        Own("item_remark", "入库备注", "string", 150),
        Own("weight_kg", "公斤", "float", 80),
        Own("weight_t", "吨", "float", 80),
        Own("gross_kg", "公斤(毛重)", "float", 80),
        Own("gross_t", "吨(毛重)", "float", 80),
        Own("id", "ID", "int", 80),
        ColumnOf("WMS_LOCATION", "zone"),
        ColumnOf("WMS_ORDER_IN", "contract_number"),
        ColumnOf("WMS_ORDER_IN", "order_number"),
        ColumnOf("WMS_ORDER_IN", "container_no"),
        ColumnOf("WMS_ORDER_IN", "owner_name"),
        ColumnOf("WMS_ORDER_IN", "seal_no"),
        ColumnOf("WMS_ORDER", "ce_count"),
        ColumnOf("WMS_ORDER_GOODS_LIST", "goods_source"),
    },
    kGoodsLineNumberSteps,
    {
        ColumnOf("WMS_ORDER_GOODS_LIST", "sn"),
    });
const UIStep kWmsLocationSteps[] = {AllOf("WMS_LOCATION")};
// The history tab asks for each of these by name; batch and grade are the order goods line's.
// clang-format off
constexpr auto kWmsInventorHistorySteps = JoinSteps({
    AllOf("WMS_INVENTORY_HISTORY"),
}, kColumnsOf<"WMS_GOODS", "number", "name", "spec", "model">, kColumnsOf<"WMS_ORDER_GOODS_LIST", "batch",
    "number_1", "gattr_1", "in_name", "grade">, {
    ColumnOf("WMS_GOODS", "bar_code"),
    ColumnOf("WMS_GOODS", "stock_meter"),
});
// clang-format on
const UIStep kWmsGoodsStockModifyListSteps[] = {
    AllOf("WMS_GOODS_STOCK_MODIFY_LIST"),
    AllOf("WMS_GOODS"),
    ColumnOf("WMS_ORDER_IN", "contract_number"),
    AllOf("WMS_ORDER_GOODS_LIST"),
};
// clang-format off
constexpr auto kWmsMovingListSteps = JoinSteps({
    AllOf("WMS_MOVING_LIST"),
}, kColumnsOf<"WMS_ORDER_IN", "customer_name", "warehouse_name", "contract_number">, {
    AllOf("WMS_ORDER_GOODS_LIST"),
    AllOf("WMS_GOODS"),
    AllOf("WMS_GOODS_STOCK"),
});
// clang-format on
// The putaway line's time, executor and creation time take the places of the task's.
const UIStep kWmsMovingTaskDetailSteps[] = {
    AllOf("WMS_MOVING_TASK"), Remove("executor"),     Remove("executor_name"),
    Remove("op_time"),        Remove("created_time"), AllOf("WMS_MOVING_TASK_DETAIL"),
};

} // namespace

const TableSpec kWmsGoodsStockTable = {
    "WMS_GOODS_STOCK", "wms_inventory_query", "商品库存信息表", "table", "", kWmsGoodsStockColumns,
    0x80000000};
const UITableRecipe kWmsGoodsStockUITable = {
    "ui_table_wms_goods_stock", "WMS_GOODS_STOCK",  "库存信息", "ui_table",
    "wms_inventory_query",      kWmsGoodsStockSteps};
const UITableRecipe kWmsGoodsStockWithGoodsUITable = {
    "ui_table_wms_goods_stock_with_goods", "", "库存信息", "", "", kWmsGoodsStockWithGoodsSteps};

const TableSpec kWmsLocationTable = {"WMS_LOCATION", "wms_mg",   "库位信息表",
                                     "table",        "ui_table", kWmsLocationColumns};
const UITableRecipe kWmsLocationUITable = {"ui_table_wms_location", "WMS_LOCATION",   "仓库信息", "ui_table",
                                           "wms_warehouse_mg",      kWmsLocationSteps};

const TableSpec kWmsInventoryHistoryTable = {"WMS_INVENTORY_HISTORY",    "", "历史库存", "table", "table",
                                             kWmsInventoryHistoryColumns};
const UITableRecipe kWmsInventorHistoryUITable = {"ui_wms_inventor_history", "", "历史库存", "", "",
                                                  kWmsInventorHistorySteps};

const TableSpec kWmsGoodsStockModifyListTable = {
    "WMS_GOODS_STOCK_MODIFY_LIST",  "wms_modify_stock_list", "库存修改信息表", "table", "ui_table",
    kWmsGoodsStockModifyListColumns};
const UITableRecipe kWmsGoodsStockModifyListUITable = {"ui_table_wms_goods_stock_modify_list",
                                                       "WMS_GOODS_STOCK_MODIFY_LIST",
                                                       "库存修改信息表",
                                                       "ui_table",
                                                       "wms_warehouse_mg",
                                                       kWmsGoodsStockModifyListSteps};

const TableSpec kWmsMovingListTable = {"WMS_MOVING_LIST", "", "移库信息表",
                                       "table",           "", kWmsMovingListColumns};
const TableSpec kWmsMovingTaskTable = {"WMS_MOVING_TASK", "", "移库拣货任务表",
                                       "table",           "", kWmsMovingTaskColumns};
const TableSpec kWmsMovingTaskDetailTable = {"WMS_MOVING_TASK_DETAIL",   "", "移库上架任务表", "table", "",
                                             kWmsMovingTaskDetailColumns};
const UITableRecipe kWmsMovingListUITable = {
    "ui_table_wms_moving_list", "WMS_MOVING_LIST",  "移库信息", "ui_table",
    "wms_movement_list",        kWmsMovingListSteps};
const UITableRecipe kWmsMovingTaskUITable = {
    "ui_wms_moving_task", "WMS_MOVING_TASK", "移库拣货任务表", "ui_table", "", kAllOfItsTable};
const UITableRecipe kWmsMovingTaskDetailUITable = {
    "ui_wms_moving_task_detail", "WMS_MOVING_TASK_DETAIL", "移库上架任务表", "ui_table", "",
    kWmsMovingTaskDetailSteps};
