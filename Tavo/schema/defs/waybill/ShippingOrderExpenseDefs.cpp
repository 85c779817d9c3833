#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Other expenses of a waybill, the tracking grid, and the equipment used for a waybill.

namespace
{

// clang-format off
constexpr auto kShippingOrderExpenseColumns = JoinColumns({
    {"number", "运单单号", "string", 16, 80},
    {"op_date", "发生时间", "date", 0, 100},
    {"fee_name", "费用类型", "string", 32, 80},
    {"supplier", "供应商", "string", 64, 140},
    {"fee_value", "金额", "money", 12, 80},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"invoice_type", "发票类别", "string", 16, 80, kFmtCoded | kFmtReadOnly, "invoice_type"},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"v_fee_value", "已核金额", "money", 12, 80},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

const ColumnSpec kShippingOrderREquipmentColumns[] = {
    {"number", "运单单号", "string", 32, 100},
    {"d_number", "派车单号", "string", 32, 100},
    {"driver_name", "司机", "string", 0, 80},
    {"driver_phone", "司机电话", "string", 0, 80},
    {"vehicle_number", "车牌", "string", 0, 80},
    {"qty", "数量", "int", 12, 80},
};

const UIStep kShippingOrderExpenseSteps[] = {
    AllOf("RZ_SHIPPING_ORDER_EXPENSE"),
};

// The tracking records first, so their operator columns are the ones shown; the waybill's
// t_number, when it has one, stays as it is.
const UIStep kTrackingListSteps[] = {
    AllOf("RZ_TRACKING_LIST"),
    AllOf("RZ_SHIPPING_ORDER"),
    Own("t_number", "运输单号", "string", 80),
    ColumnOf("RZ_TRANSPORT_ORDER", "vehicle_number"),
    ColumnOf("RZ_TRANSPORT_ORDER", "driver_name"),
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_number"),
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_name"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kShippingOrderExpenseTable = {"RZ_SHIPPING_ORDER_EXPENSE", "", "运单其他支出", "table", "", kShippingOrderExpenseColumns};
const TableSpec kShippingOrderREquipmentTable = {"RZ_SHIPPING_ORDER_R_EQUIPMENT", "l", "运单设备", "table", "", kShippingOrderREquipmentColumns};
const UITableRecipe kShippingOrderExpenseUITable = {"ui_table_shipping_order_expense", "", "运单其他支出", "ui_table", "s_order_expense",
    kShippingOrderExpenseSteps};
const UITableRecipe kTrackingListUITable = {"ui_s_order_tracking_list", "", "运单跟踪信息", "ui_table", "",
    kTrackingListSteps};
// clang-format on
