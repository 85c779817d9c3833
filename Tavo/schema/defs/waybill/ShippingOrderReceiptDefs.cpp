/*
 * Joins a waybill with its receipt for one list page. The receipt's columns are spliced from local
 * rows and two shared runs, and the recipe puts them after the whole waybill, followed by text
 * columns for trunk, transfer and short-haul transport. An earlier column wins over a later one of
 * the same name, so the step order decides which definition is shown.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The receipt of a waybill: its signing and the four hand-offs of the paper receipt, and the
// list of waybills with their receipts.

namespace
{

// clang-format off
constexpr auto kShippingOrderReceiptColumns = JoinColumns({
    {"receipt_number", "回单单号", "string", 64, 80},
}, kReceiptSignedColumns, {
    {"number_of_handed", "交回数", "int", 12, 80},
    {"receipt_handed_date", "交回日期", "date", 0, 100},
    {"receipt_handed_remark", "交回备注", "string", 128, 80},
    {"receipt_handed_op_name", "交回经手人", "string", 16, 80},
    {"number_of_sent", "发出数", "int", 12, 80},
    {"receipt_sent_date", "发出日期", "date", 0, 100},
    {"receipt_sent_remark", "发出备注", "string", 128, 80},
    {"receipt_sent_op_name", "发出经手人", "string", 16, 80},
}, kReceiptReturnedColumns, {
    {"receipt_op", "回单上传人", "string", 0, 80},
    {"delivery_man", "送货人", "string", 16, 80},
    {"service_time", "送达时间", "datetime", 0, 140},
    {"is_self_pick", "客户自提", "bool", 0, 80},
    {"r_c_collect", "到付已收", "money", 12, 100},
    {"r_c_collect_remark", "到付收备注", "string", 128, 80},
    {"r_c_collection_fee", "货款已收", "money", 12, 100},
    {"r_c_collection_fee_remark", "货款收备注", "string", 128, 80},
});

// The receipt list's own columns are all text, dates and fees included.
const UIStep kShippingOrderReceiptSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_RECEIPT"),
    Own("t_number", "运输单号", "string", 80), // present: the waybill's stays
    Own("t_date", "派车时间", "string", 80),
    Own("dest_station_name", "目的网点", "string", 80),
    Own("vehicle_number", "车牌", "string", 80),
    Own("driver_name", "司机", "string", 80),
    Own("driver_phone", "司机电话", "string", 160),
    Own("tf_number", "中转单号", "string", 80),
    Own("tf_date", "中转时间", "string", 80),
    Own("tf_fee", "中转费", "string", 80),
    Own("carrier_number", "承运商单号", "string", 80),
    Own("carrier_name", "承运商", "string", 120),
    Own("d_number", "短驳单号", "string", 80),
    Own("d_vehicle_number", "短驳车牌", "string", 80),
    Own("d_driver_name", "短驳司机", "string", 80),
    Own("d_carrier_name", "短驳承运商", "string", 80),
    Own("d_dispatch_time", "短驳时间", "string", 80),
};
// clang-format on

} // namespace

// Both the receipt list below and the import column set take this table whole through AllOf, so a
// column added to the array reaches both. Give it a name the waybill does not use, because the
// waybill comes first in those sets and its column would be kept instead.
const TableSpec kShippingOrderReceiptTable = {"RZ_SHIPPING_ORDER_RECEIPT", "sr", "回单信息", "table", "",
                                              kShippingOrderReceiptColumns};
// The set holds two columns captioned 中转费: the waybill's ts_total_fee, which is money, and tf_fee,
// which is a string. Pick by name, and treat tf_fee as text.
const UITableRecipe kShippingOrderReceiptUITable = {"ui_table_rz_shipping_order_receipt",
                                                    "RZ_SHIPPING_ORDER_RECEIPT",
                                                    "运单+回单",
                                                    "",
                                                    "",
                                                    kShippingOrderReceiptSteps};
