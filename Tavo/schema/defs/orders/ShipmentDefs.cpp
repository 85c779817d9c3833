#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Shipments with their column sets, the goods lists of the waybills they carry, and the whole
// waybill as one column set. The shipment's fee and goods-line tables are not part of the
// dictionary, so the layouts that name them receive nothing from them; consumers check the
// table a layout names for null.

namespace
{

// clang-format off
constexpr auto kShipmentColumns = JoinColumns(kTripNumberColumns, {
    {"batch_number", "车次", "string", 16, 80},
}, kTripDepartureColumns, {
    {"line_number", "线路编码", "string", 32, 80, 0, nullptr, 0, 0, nullptr, nullptr, "number"},
    {"transport_type", "运输类型", "string", 16, 80, kFmtCoded, "transport_type"},
    {"dispatch_station_name", "发货点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dest_station_name", "收货点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"shipment_state", "状态", "string", 16, 60, kFmtCoded, "shipment_state"},
    {"is_reconciled", "对账", "bool", 0, 60},
}, kArrivalCarrierColumns, kVehicleDriverColumns, kDriverIdentityColumns, {
    {"copilot_name", "副驾", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"copilot_phone", "副驾手机", "string", 32, 120},
    {"copilot_idnumber", "副驾身份证", "string", 64, 120},
    {"copilot_address", "副驾住址", "string", 64, 160},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"total_orders", "总票数", "int", 12, 60, kFmtNumeric},
    {"total_piece", "总件数", "float", 12, 60, kFmtNumeric},
    {"total_weight", "总重量", "float", 12, 60, kFmtNumeric},
    {"total_volume", "总体积", "float", 12, 60, kFmtNumeric},
    {"remark", "备注", "string", 128, 120},
}, kVerifiedColumns, kMadeByAndWhenColumns);
// clang-format on

const UIStep kShipmentSteps[] = {
    AllOf("RZ_SHIPMENT"),
    AllOf("RZ_SHIPMENT_FEE"),
    Own("s_remark", "运单备注", "string", 160),
    Own("statement_number", "对账单号", "string", 120),
};

// The strip runs before the shipment's columns come in, so it never removes one of them.
const UIStep kShipmentGoodsListSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"), Strip(), AllOf("RZ_SHIPMENT"), AllOf("RZ_SHIPMENT_R_GOODS"),
    AllOf("RZ_SHIPMENT_FEE"),
};

const UIStep kShipmentRGoodsSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    Strip(),
    AllOf("RZ_SHIPMENT_R_GOODS"),
    AllOf("RZ_SHIPMENT_FEE"),
};

} // namespace

// Shown in the layout manager to holders of the shipment module key.
const TableSpec kShipmentTable = {"RZ_SHIPMENT",    "shipment_mg", "运输记录", "table", "",
                                  kShipmentColumns, 0x80000000};
const UITableRecipe kShipmentUITable = {"ui_table_rz_shipment", "RZ_SHIPMENT", "运输记录", "ui_table",
                                        "rz_shipment_mg",       kShipmentSteps};
const UITableRecipe kShipmentGoodsListUITable = {
    "ui_table_rz_shipment_goods_list", "", "运输货物信息", "", "", kShipmentGoodsListSteps};
const UITableRecipe kShipmentRGoodsUITable = {
    "ui_table_shipment_r_goods", "RZ_SHIPMENT_R_GOODS", "运输单货物列表", "", "", kShipmentRGoodsSteps};
const UITableRecipe kShippingOrderBaseUITable = {
    "ui_table_rz_shipping_order_base", "RZ_SHIPPING_ORDER", "托运单", "", "", kAllOfItsTable};
