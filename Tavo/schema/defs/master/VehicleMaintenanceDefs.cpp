/*
 * Describes vehicle maintenance tables and their list layouts purely as constant data; there are
 * no functions. Column lists, some extended with shared runs through JoinColumns, feed the
 * TableSpecs, and step lists feed the UITableRecipes. The steps reach a table through its name
 * string and not through its C++ object, so the compiler does not notice when a name in a step and
 * the name in a spec drift apart. The maintenance order is spread over four tables: the order, its
 * fees, its item lines and its parts lines, which the layouts combine again.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The fleet's vehicle catalogue and parts store, and its maintenance: fault codes, classes,
// items, and maintenance orders with their fees, item lines and parts lines.

namespace
{

// clang-format off
const ColumnSpec kVehicleFaultCodeColumns[] = {
    {"fault_code", "故障代码", "string", 16, 100},
    {"fault_descr", "故障描述", "string", 128, 400},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// hour_rate has the same type, length and width in the brand, model, parts class and maintenance
// class tables. The four lists are written out separately, so a change to the rate has to be made
// in each of them to keep them alike.
const ColumnSpec kVehicleBrandColumns[] = {
    {"number", "品牌编码", "string", 16, 100},
    {"name", "品牌名称", "string", 32, 400},
    {"hour_rate", "工时费率", "money", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// Key and display columns without a source table: the pages fill these combos from rows.
const ColumnSpec kVehicleModelColumns[] = {
    {"number", "编码", "string", 16, 100},
    {"brand_name", "品牌", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"name", "名称", "string", 32, 400},
    {"hour_rate", "工时费率", "money", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// Column for column the same as kVehicleMaintenanceClassifyColumns, but for a table of its own: an
// edit here leaves the maintenance classes untouched.
const ColumnSpec kVehiclePartsClassifyColumns[] = {
    {"number", "编码", "string", 16, 100},
    {"name", "名称", "string", 32, 400},
    {"hour_rate", "工时费率", "money", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// is_disabled sets its own length and the by-code flag; a bool gets neither from the table.
const ColumnSpec kVehiclePartsColumns[] = {
    {"number", "编码", "string", 16, 100},
    {"name", "名称", "string", 32, 180},
    {"origin", "产地", "string", 32, 100},
    {"classify_name", "分类", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"purchase_price", "采购价", "money", 12, 80},
    {"sale_price", "销售价", "money", 12, 80},
    {"wholesale_price", "批发价", "money", 12, 80},
    {"model", "车型", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"unit", "单位", "string", 8, 60},
    {"location", "库位", "string", 16, 80},
    {"max_inventory", "最大库存", "float", 12, 80},
    {"min_inventory", "最小库存", "float", 12, 80},
    {"weight", "单品重量", "float", 12, 80},
    {"is_disabled", "停用", "bool", 12, 60, kFmtCoded},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kVehicleMaintenanceClassifyColumns[] = {
    {"number", "编码", "string", 16, 100},
    {"name", "名称", "string", 32, 400},
    {"hour_rate", "工时费率", "money", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// classify_name has length 32, the same as name in the class table that it displays. Lengthen both
// together, or a long class name no longer fits here. The three hour figures are separate columns:
// working time, insurance time and assessment time.
const ColumnSpec kVehicleMaintenanceItemColumns[] = {
    {"number", "编码", "string", 16, 100},
    {"name", "名称", "string", 32, 400},
    {"classify_name", "分类", "string", 32, 100, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"man_hour", "工时", "money", 12, 80},
    {"insurance_hour", "保险工时", "float", 12, 80},
    {"kpi_hour", "考核工时", "float", 12, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// A stock line holds the part's code but not its name, so a layout that is to show the name must
// take it from VEHICLE_PARTS. The stock limits max_inventory and min_inventory are also columns of
// that table, which sets them per part and not per warehouse or batch.
const ColumnSpec kVehiclePartsInventoryColumns[] = {
    {"warehouse_name", "仓库名称", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"number", "配件编码", "string", 16, 100},
    {"location", "库位", "string", 16, 400},
    {"inventory", "库存", "float", 12, 80},
    {"batch", "批号", "string", 16, 100},
    {"product_time", "生产日期", "datetime", 0, 160},
    {"expires_time", "过期日期", "datetime", 0, 160},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// total_fee is a plain column like the other three; nothing in this list derives it from them.
// man_fee and parts_fee also exist in the item and parts lines, where they belong to a single
// line, while here they stand for the order.
const ColumnSpec kVehicleMaintenanceOrderFeeColumns[] = {
    {"man_fee", "工时费", "money", 12, 80},
    {"parts_fee", "材料费", "money", 12, 80},
    {"other_fee", "其他费", "money", 12, 80},
    {"total_fee", "费用合计", "money", 12, 80},
};

// Unlike in the item catalogue, classify_name has no key or display column here, so it is a plain
// text field of the line.
const ColumnSpec kVehicleMaintenanceOrderItemColumns[] = {
    {"number", "编码", "string", 16, 80},
    {"name", "名称", "string", 32, 160},
    {"classify_name", "分类", "string", 32, 100},
    {"man_hour", "工时", "float", 12, 80},
    {"man_hour_rate", "工时费率", "money", 12, 80},
    {"man_fee", "工时费", "money", 12, 100},
};

// number, name, origin and classify_name have the same lengths as in VEHICLE_PARTS, and unit is
// longer, 16 against 8, so values taken from the catalogue fit a line. name has a display column
// but no key column, unlike the combos that pair id with name.
const ColumnSpec kVehicleMaintenanceOrderPartsColumns[] = {
    {"number", "编码", "string", 16, 80},
    {"name", "名称", "string", 32, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"origin", "产地", "string", 32, 100},
    {"classify_name", "分类", "string", 32, 100},
    {"quantity", "数量", "float", 12, 80},
    {"unit", "单位", "string", 16, 40},
    {"sale_price", "单价", "money", 12, 80},
    {"parts_fee", "配件费", "money", 12, 100},
    {"parts_supplier", "供应商", "string", 64, 120},
    {"parts_contact", "联系人", "string", 32, 80},
    {"parts_phone", "联系电话", "string", 32, 100},
};

// The customer, repair shop, vehicle, brand and model combos name a display column without a key.
// vehicle_number displays the column vehicle_number and the others display name. The closing run
// kMadeByAndWhenColumns is shared with the violation table, so an edit to that run changes both
// tables.
constexpr auto kVehicleMaintenanceOrderColumns = JoinColumns({
    {"maintenance_time", "维修时间", "datetime", 0, 160},
    {"number", "单号", "string", 16, 100},
    {"customer_number", "代码", "string", 16, 100},
    {"customer_name", "客户名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"customer_phone", "客户电话", "string", 64, 120},
    {"supplier", "维修厂", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"supplier_phone", "维修厂电话", "string", 64, 120},
    {"vehicle_number", "车牌", "string", 32, 100, 0, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"vehicle_brand", "品牌", "string", 32, 100, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"vehicle_model", "车型", "string", 16, 100, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"maintenance_state", "状态", "string", 16, 60, kFmtCoded, "maintenance_state"},
    {"major_name", "主修人", "string", 32, 60},
    {"end_time", "结束时间", "datetime", 0, 120},
    {"cashier", "收款员", "string", 32, 60},
    {"mileage", "里程", "float", 12, 80},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// The string must equal the first field of the table's spec, here kVehicleFaultCodeTable. The same
// holds for each AllOf below.
const UIStep kVehicleFaultCodeSteps[] = {
    AllOf("VEHICLE_FAULT_CODE"),
};

const UIStep kVehicleBrandSteps[] = {
    AllOf("VEHICLE_BRAND"),
};

const UIStep kVehicleModelSteps[] = {
    AllOf("VEHICLE_MODEL"),
};

const UIStep kVehiclePartsClassifySteps[] = {
    AllOf("VEHICLE_PARTS_CLASSIFY"),
};

const UIStep kVehiclePartsSteps[] = {
    AllOf("VEHICLE_PARTS"),
};

const UIStep kVehicleMaintenanceClassifySteps[] = {
    AllOf("VEHICLE_MAINTENANCE_CLASSIFY"),
};

const UIStep kVehicleMaintenanceItemSteps[] = {
    AllOf("VEHICLE_MAINTENANCE_ITEM"),
};

const UIStep kVehiclePartsInventorySteps[] = {
    AllOf("VEHICLE_PARTS_INVENTORY"),
};

// The fee table comes second, so its four amounts follow the order's columns. Swapping the steps
// would put the amounts in front of the maintenance time and order number.
const UIStep kVehicleMaintenanceOrderSteps[] = {
    AllOf("VEHICLE_MAINTENANCE_ORDER"),
    AllOf("VEHICLE_MAINTENANCE_ORDER_FEE"),
};

// The order lines show the order's own columns (the same items) and its number.
constexpr auto kVehicleMaintenanceOrderItemSteps = JoinSteps({
    AllOf("VEHICLE_MAINTENANCE_ORDER_ITEM"),
}, kColumnsOf<"VEHICLE_MAINTENANCE_ORDER", "maintenance_time", "supplier", "supplier_phone",
    "vehicle_number">, {
    Own("m_number", "维修单号", "string", 100),
});

// number already means the part's code in these lines, so the order's number gets the name
// m_number and is spelled out with its own caption, type and width. supplier comes from the order
// and is the repair shop; it is distinct from parts_supplier, the seller of the part.
constexpr auto kMaintenanceOrderPartsSteps = JoinSteps({
    AllOf("VEHICLE_MAINTENANCE_ORDER_PARTS"),
}, kColumnsOf<"VEHICLE_MAINTENANCE_ORDER", "maintenance_time", "supplier", "supplier_phone",
    "vehicle_number">, {
    Own("m_number", "维修单号", "string", 100),
});
// clang-format on

} // namespace

// clang-format off
const TableSpec kVehicleFaultCodeTable = {"VEHICLE_FAULT_CODE", "", "故障代码", "table", "", kVehicleFaultCodeColumns};
// A const object at namespace scope has internal linkage unless an earlier declaration makes it
// extern. A spec or recipe added here therefore needs such a declaration in an included header
// before code elsewhere can link to it.
const TableSpec kVehicleBrandTable = {"VEHICLE_BRAND", "", "车辆品牌", "table", "", kVehicleBrandColumns};
const TableSpec kVehicleModelTable = {"VEHICLE_MODEL", "", "车型", "table", "", kVehicleModelColumns};
const TableSpec kVehiclePartsClassifyTable = {"VEHICLE_PARTS_CLASSIFY", "", "配件分类", "table", "", kVehiclePartsClassifyColumns};
const TableSpec kVehiclePartsTable = {"VEHICLE_PARTS", "", "配件", "table", "", kVehiclePartsColumns};
const TableSpec kVehicleMaintenanceClassifyTable = {"VEHICLE_MAINTENANCE_CLASSIFY", "", "车辆维修分类", "table", "", kVehicleMaintenanceClassifyColumns};
const TableSpec kVehicleMaintenanceItemTable = {"VEHICLE_MAINTENANCE_ITEM", "", "车辆维修项目", "table", "", kVehicleMaintenanceItemColumns};
const TableSpec kVehiclePartsInventoryTable = {"VEHICLE_PARTS_INVENTORY", "", "配件库存表", "table", "", kVehiclePartsInventoryColumns};
// The fees have a table of their own but no recipe of their own: their columns are displayed
// through the second step of kVehicleMaintenanceOrderSteps.
const TableSpec kVehicleMaintenanceOrderFeeTable = {"VEHICLE_MAINTENANCE_ORDER_FEE", "", "维修费", "table", "", kVehicleMaintenanceOrderFeeColumns};
const TableSpec kVehicleMaintenanceOrderItemTable = {"VEHICLE_MAINTENANCE_ORDER_ITEM", "", "维修项目", "table", "", kVehicleMaintenanceOrderItemColumns};
const TableSpec kVehicleMaintenanceOrderPartsTable = {"VEHICLE_MAINTENANCE_ORDER_PARTS", "", "维修配件", "table", "", kVehicleMaintenanceOrderPartsColumns};
const TableSpec kVehicleMaintenanceOrderTable = {"VEHICLE_MAINTENANCE_ORDER", "", "车辆维修记录", "table", "", kVehicleMaintenanceOrderColumns};
const UITableRecipe kVehicleFaultCodeUITable = {"ui_table_vehicle_fault_code", "", "故障代码", "ui_table", "vehicle_fault_code_mg",
    kVehicleFaultCodeSteps};
const UITableRecipe kVehicleBrandUITable = {"ui_table_vehicle_brand", "", "车辆品牌", "ui_table", "vehicle_brand_mg",
    kVehicleBrandSteps};
const UITableRecipe kVehicleModelUITable = {"ui_table_vehicle_model", "", "车型", "ui_table", "vehicle_model_mg",
    kVehicleModelSteps};
const UITableRecipe kVehiclePartsClassifyUITable = {"ui_table_vehicle_parts_classify", "", "配件分类", "ui_table", "vehicle_parts_classify_mg",
    kVehiclePartsClassifySteps};
const UITableRecipe kVehiclePartsUITable = {"ui_table_vehicle_parts", "", "配件", "ui_table", "vehicle_parts_mg",
    kVehiclePartsSteps};
// The right vehicle_maintenance_classify_mg is used by two recipes, this one and the item layout
// that follows. Renaming it in one place would split the two.
const UITableRecipe kVehicleMaintenanceClassifyUITable = {"ui_table_vehicle_maintenance_classify", "", "车辆维修分类", "ui_table", "vehicle_maintenance_classify_mg",
    kVehicleMaintenanceClassifySteps};
// Under the class table's right, as the service grants it.
const UITableRecipe kVehicleMaintenanceItemUITable = {"ui_table_vehicle_maintenance_item", "", "车辆维修项目", "ui_table", "vehicle_maintenance_classify_mg",
    kVehicleMaintenanceItemSteps};
const UITableRecipe kVehiclePartsInventoryUITable = {"ui_table_vehicle_parts_inventory", "", "配件库存表", "ui_table", "vehicle_parts_inventory_mg",
    kVehiclePartsInventorySteps};
const UITableRecipe kVehicleMaintenanceOrderUITable = {"ui_table_vehicle_maintenance_order", "", "车辆维修记录", "ui_table", "vehicle_maintenance_order_mg",
    kVehicleMaintenanceOrderSteps};
// This name lacks the ui_table_ prefix that the other recipes here carry, so a lookup has to use
// exactly this string. The right is left empty, as it is for the parts lines.
const UITableRecipe kVehicleMaintenanceOrderItemUITable = {"vehicle_maintenance_order_item", "", "维修项目", "ui_table", "",
    kVehicleMaintenanceOrderItemSteps};
const UITableRecipe kMaintenanceOrderPartsUITable = {"ui_table_maintenance_order_parts", "", "维修配件", "ui_table", "",
    kMaintenanceOrderPartsSteps};
// clang-format on
