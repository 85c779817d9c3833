#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Dedicated lines, and the manufacturing bills of materials and production plans.

namespace
{

// clang-format off
const ColumnSpec kLineColumns[] = {
    {"origin", "发站", "string", 32, 100},
    {"dest", "到站", "string", 32, 100},
    {"distance", "里程(公里)", "int", 12, 80},
    {"phone", "电话", "string", 128, 100},
    {"mobile", "手机", "string", 32, 100},
    {"contact", "联系人", "string", 32, 100},
    {"fax", "传真", "string", 32, 100},
    {"email", "邮箱", "string", 64, 100},
    {"qq", "QQ", "string", 32, 100},
    {"address", "地址", "string", 64, 250},
    {"company_name", "公司名称", "string", 32, 180},
};

// The material codes name the goods field they show; the pages decide what it selects.
const ColumnSpec kMesEBomColumns[] = {
    {"part_no", "主物料码", "string", 24, 80},
    {"part_name", "主物料名称", "string", 64, 140},
    {"sub_part_no", "子物料码", "string", 24, 80, 0, nullptr, 0, 0, nullptr, nullptr, "number"},
    {"sub_part_name", "子物料名称", "string", 64, 140},
    {"quantity", "用量", "float", 12, 60},
    {"process_type", "工序", "string", 16, 60, kFmtCoded, "process_type"},
    {"is_replace", "有替代品", "bool", 0, 40},
    {"replace_part_no", "替代物料码", "string", 24, 80, 0, nullptr, 0, 0, nullptr, nullptr, "number"},
    {"replace_part_name", "替代物料名称", "string", 64, 140},
    {"is_main", "主原料", "bool", 0, 40},
    {"is_stop", "停用", "bool", 0, 40},
};

const ColumnSpec kMesMBomColumns[] = {
    {"sub_part_no", "物料编码", "string", 24, 120, 0, nullptr, 0, 0, nullptr, nullptr, "number"},
    {"sub_part_name", "物料名称", "string", 64, 250},
    {"warehouse_location_code", "库位", "string", 16, 100, 0, nullptr, 0, 0, nullptr, nullptr, "code"},
    {"stock", "库存", "float", 12, 60},
    {"p_quantity", "生产量", "float", 12, 60},
    {"quantity", "用量", "float", 12, 60},
    {"item_quantity", "单品用量", "float", 12, 60},
    {"process_type", "工序", "string", 16, 60, kFmtCoded, "process_type"},
    {"is_replace", "替代品", "bool", 0, 40, kFmtCoded},
    {"replace_part_no", "替代物料码", "string", 24, 80, 0, nullptr, 0, 0, nullptr, nullptr, "number"},
    {"replace_part_name", "替代物料名称", "string", 64, 140},
};

constexpr auto kMesProductionPlanColumns = JoinColumns({
    {"warehouse_name", "仓库名称", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"pp_number", "计划单号", "string", 16, 80},
    {"wms_sales_order_number", "销售单号", "string", 16, 80},
    {"number", "商品编码", "string", 16, 80},
    {"name", "商品名称", "string", 64, 140},
    {"production_date", "生产日期", "date", 0, 120},
    {"quantity", "生产数量", "float", 12, 60},
    {"process_state", "状态", "string", 16, 60, kFmtCoded, "process_state"},
    {"old_batch_number", "原批号", "string", 32, 120},
    {"batch_number", "生产批号", "string", 32, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
}, kMadeByColumns);

const UIStep kMesEBomSteps[] = {
    AllOf("MES_E_BOM"),
};

const UIStep kMesMBomSteps[] = {
    AllOf("MES_M_BOM"),
};

const UIStep kMesProductionPlanSteps[] = {
    AllOf("MES_PRODUCTION_PLAN"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kLineTable = {"LINE", "c", "线路信息表", "table", "", kLineColumns};
const TableSpec kMesEBomTable = {"MES_E_BOM", "mes_ebom_mg", "设计BOM", "table", "", kMesEBomColumns};
const TableSpec kMesMBomTable = {"MES_M_BOM", "mes_mbom_mg", "生产物料清单", "table", "", kMesMBomColumns};
// The module key is spelled as the service spells it.
const TableSpec kMesProductionPlanTable = {"MES_PRODUCTION_PLAN", "mes_prodution_plan_mg", "生产计划表", "table", "", kMesProductionPlanColumns};
const UITableRecipe kMesEBomUITable = {"ui_table_mes_e_bom", "", "设计BOM", "", "", kMesEBomSteps};
const UITableRecipe kMesMBomUITable = {"ui_table_mes_m_bom", "", "生产物料信息表", "", "",
    kMesMBomSteps};
const UITableRecipe kMesProductionPlanUITable = {"ui_table_mes_production_plan", "", "生成计划信息表", "", "",
    kMesProductionPlanSteps};
// clang-format on
