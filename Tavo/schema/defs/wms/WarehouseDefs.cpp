#include "Tavo/schema/defs/wms/WmsOrderSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Warehouses, the location types of a warehouse, and the staff assigned to warehouses.

namespace
{

// clang-format off
// The id is captioned, so every layout composed of the warehouse shows it.
const ColumnSpec kWarehouseColumns[] = {
    KeyedBy({"department_name", "所属部门", "string", 0, 140}, "id", "name"),
    {"is_deactive", "状态", "bool", 0, 60},
    {"warehouse_type", "类型", "string", 16, 80, kFmtCoded, "warehouse_type"},
    {"code", "代码", "string", 16, 80},
    {"name", "名称", "string", 32, 140},
    {"address", "地址", "string", 128, 160},
    {"contact", "联系人", "string", 32, 60},
    {"mobile", "手机", "string", 32, 120},
    {"phone", "电话", "string", 32, 120},
    {"fax", "传真", "string", 32, 120},
    {"width", "宽度", "float", 12, 60},
    {"length", "长度", "float", 12, 60},
    {"height", "高度", "float", 12, 60},
    {"space", "存储空间(立方米)", "float", 12, 80},
    {"pallet_inventory", "托盘库存", "int", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"id", "id", "id", 0, 60},
};

// The caption-less id never enters a layout; the warehouse is named as text only.
const ColumnSpec kWarehouseLocationTypeColumns[] = {
    {"id", "", "id", 0, 0},
    {"wms_id", "所属仓库", "id", 0, 0, kFmtCoded, nullptr, 0, 0, nullptr, "id", "name", "WAREHOUSE"},
    {"wms_location_type", "类型", "string", 16, 0, kFmtCoded, "wms_location_type"},
    {"name", "名称", "string", 64, 0},
    {"length", "长", "float", 12, 0},
    {"width", "宽", "float", 12, 0},
    {"height", "高", "float", 12, 0},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kWmsWarehouseRelateUserColumns[] = {
    {"warehouse_name", "仓库名称", "string", 64, 250},
    {"username", "人员账号", "string", 16, 80},
    {"employee_name", "人员姓名", "string", 16, 80},
};
// clang-format on

} // namespace

const TableSpec kWarehouseTable = {"WAREHOUSE", "wms_warehouse_mg", "仓库信息表",
                                   "table",     "ui_table",         kWarehouseColumns};
const UITableRecipe kWarehouseUITable = {"ui_table_warehouse", "WAREHOUSE",        "仓库信息",
                                         "ui_table",           "wms_warehouse_mg", kAllOfItsTable};
const TableSpec kWarehouseLocationTypeTable = {"WAREHOUSE_LOCATION_TYPE",    "zt", "库位类型", "table", "",
                                               kWarehouseLocationTypeColumns};
const TableSpec kWmsWarehouseRelateUserTable = {
    "WMS_WAREHOUSE_RELATE_USER", "o", "仓库人员信息表", "table", "", kWmsWarehouseRelateUserColumns};
