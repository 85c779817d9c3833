/*
 * Holds the column lists and specs for traffic violations and for the vehicle gross-profit report,
 * all of it constant data. Only the violations also have a step list and a recipe, which reach
 * their table by the name VIOLATION; the report ends at its TableSpec.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Traffic violations of the fleet, and the gross-profit analysis per vehicle trip.

namespace
{

// clang-format off
constexpr auto kViolationColumns = JoinColumns({
    {"notice_number", "处罚决定书号", "string", 16, 120},
    {"violation_time", "违章时间", "datetime", 0, 140},
    {"driver_name", "司机", "string", 16, 60},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase},
    {"grade", "等级", "string", 16, 40, kFmtCoded | kFmtReadOnly, "violation_grade"},
    {"violation_code", "违法代码", "string", 16, 80},
    {"violation_behavior", "违法行为", "string", 255, 140},
    {"points", "罚分", "float", 12, 60},
    {"fine", "罚款", "float", 12, 60},
    {"violation_payment", "违章性质", "string", 16, 80, kFmtCoded, "violation_payment"},
    {"is_processed", "已处理", "bool", 0, 60},
    {"processed_fee", "代处理费", "float", 12, 80},
    {"total_fee", "合计金额", "float", 12, 80},
    {"is_paied", "罚款已付", "bool", 0, 60},
    {"profit_loss", "盈亏", "float", 12, 60},
    {"is_verified", "审核", "bool", 0, 40},
    {"violation_address", "违章地点", "string", 64, 120},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// Only collect sets a width other than zero. The fields are given by position, so profits_rate has
// to spell out everything in front of its kind: "percent" is the seventeenth value, and one filler
// too few or too many would put it into another field.
const ColumnSpec kFinanceVehicleProfitsReportColumns[] = {
    {"number", "合同编号", "string", 16},
    {"working_time", "发车时间", "date"},
    {"licence_plate", "车牌号码", "string", 16},
    {"driver_name", "司机", "string", 32},
    {"dest_station_name", "目的网点", "string", 32},
    {"total_fee", "运单收入", "money", 12},
    {"freight", "大车运费", "money", 12},
    {"transit_fee", "中转费", "money", 12},
    {"pickup_fee", "提货费", "money", 12},
    {"delivery_fee", "送货费", "money", 12},
    {"unloading_fee", "装卸费", "money", 12},
    {"rebate", "回扣", "money", 12},
    {"s_collect", "到付运费", "money", 12},
    {"collect", "大车到付", "money", 12, 80},
    {"profits", "毛利", "money", 12},
    {"profits_rate", "毛利率", "float", 12, 0, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, "percent"},
    {"origin_profits", "始发站余", "float", 12},
    {"dest_profits", "到达站余", "float", 12},
};

// The layout takes the table as a whole, so a column added to kViolationColumns also reaches this
// list without a change here.
const UIStep kViolationSteps[] = {
    AllOf("VIOLATION"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kViolationTable = {"VIOLATION", "vl", "违章信息表", "table", "", kViolationColumns};
// The figures, profits and profits_rate included, are plain columns; no formula is attached to
// them here.
const TableSpec kFinanceVehicleProfitsReportTable = {"FINANCE_VEHICLE_PROFITS_REPORT", "t", "车辆毛利分析表", "table", "", kFinanceVehicleProfitsReportColumns};
const UITableRecipe kViolationUITable = {"ui_table_violation", "", "违章信息表", "ui_table", "fleet_violation_mg",
    kViolationSteps};
// clang-format on
