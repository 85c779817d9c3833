/*
 * Describes the tables for differences, tasks, tracking and carrier stations as constant column
 * arrays, wraps them in table specs and gives four of them a UI recipe. Runs such as
 * kMadeByColumns are joined in at compile time, so a change to a run reaches each table here that
 * uses it. The policy table is the one built by code: its spec carries no columns, and
 * DefineTransportOrderPolicyBill registers it, copies columns in and then appends its own.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

// Delivery differences, tasks, tracking records and lists, track billing, the stations of
// outside carriers and the policy columns of a transport order.

namespace
{

// clang-format off
const ColumnSpec kRzDifferenceColumns[] = {
    {"number", "运单单号", "string", 16, 80},
    {"accept_date", "开单时间", "date", 0, 100},
    {"entry_date", "入仓日期", "string", 32, 100},
    {"customer_name", "客户名称", "string", 128, 120},
    {"po_number", "订单单号", "string", 255, 250},
    {"goods_barcode", "商品条码", "string", 64, 80},
    {"goods_name", "商品名称", "string", 128, 120},
    {"list_amount", "清单数量", "float", 12, 80},
    {"recved_amount", "实到数量", "float", 12, 80},
    {"diff_amount", "差异数量", "float", 12, 80},
    {"reject_amount", "拒收数量", "float", 12, 80},
    {"reject_reason", "拒收原因", "string", 128, 80},
    {"returned_date", "返回时间", "string", 32, 100},
    {"second_entry_date", "二次入仓时间", "string", 32, 100},
    {"second_entry_number", "二次入仓单号", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
};

// Columns come out in the order of the arguments, so the kMadeByColumns run lands between owner
// and done_time. Rows may stop early: order_id gives only name, caption and type and leaves the
// rest at the defaults.
constexpr auto kTaskColumns = JoinColumns(kRecordIdColumns, {
    {"number", "编号", "string", 16},
    {"task_type", "类型", "string", 16, 0, kFmtCoded, "task_type"},
    {"task_state", "状态", "string", 16, 0, kFmtCoded, "task_state"},
    {"order_id", "", "id"},
    {"owner", "执行人", "string", 32, 60},
}, kMadeByColumns, {
    {"done_time", "完成时间", "datetime"},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// track_type is a plain string here, with no kFmtCoded and no code type, whereas the tracking list
// below codes its op_type. The length of descr also differs between the tracking tables: 16 here,
// 128 in the list and 255 for transport orders.
constexpr auto kTrackRecordColumns = JoinColumns({
    {"id", "", "id"},
    {"order_id", "", "id"},
    {"r_id", "", "id"},
    {"t_id", "", "id"},
    {"order_type", "", "string", 64},
    {"descr", "信息", "string", 16},
    {"track_type", "状态", "string", 32},
    {"place", "地点", "string", 64},
}, kMadeByColumns, {
    {"op_time", "时间", "datetime"},
});

// The code list is chosen by the seventh field and not by the column's name: op_type is decoded
// with "track_type". Renaming the column would leave the lookup alone, but changing that string
// would not.
constexpr auto kRzTrackingListColumns = JoinColumns({
    {"site_name", "站点名称", "string", 64, 80},
    {"op_type", "操作类型", "string", 16, 80, kFmtCoded, "track_type"},
    {"descr", "描述", "string", 128, 280},
    {"op_time", "跟踪时间", "datetime", 0, 160},
}, kMadeByColumns);

// status and veh_color are coded, with status using the list "bill_status". err_code has no code
// type, so its readable text has to come from err_msg beside it.
const ColumnSpec kRzTrackingRdColumns[] = {
    {"t_number", "运输单号", "string", 0, 100},
    {"vehicle_number", "车牌", "string", 0, 100},
    {"veh_color", "车牌颜色", "string", 4, 80, kFmtCoded, "veh_color"},
    {"begin_time", "开始时间", "datetime", 0, 140},
    {"end_time", "终止时间", "datetime", 0, 140},
    {"tracking_time", "跟踪时间", "datetime", 0, 140},
    {"status", "状态", "string", 4, 80, kFmtCoded, "bill_status"},
    {"err_code", "错误代码", "string", 4, 120},
    {"err_msg", "错误信息", "string", 128, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
};

constexpr auto kTrackTransportOrderColumns = JoinColumns({
    {"id", "", "id"},
    {"transport_order_id", "", "id"},
    {"op_time", "时间", "datetime"},
    {"descr", "描述", "string", 255},
}, kMadeByColumns);

const ColumnSpec kTransferOrderCarrierDestColumns[] = {
    {"dest_station_name", "到站名称", "string", 64, 120},
    {"dest_station_contact", "联系人", "string", 32, 80},
    {"dest_station_phone", "联系电话", "string", 32, 140},
    {"dest_station_mobile", "手机", "string", 32, 140},
    {"dest_station_address", "联系地址", "string", 64, 250},
};

// These six are appended after any copied columns, so policy_state is the first column only when
// the copy brings nothing. It is decoded with "policy_bill_state", not with a list of its own
// name.
const ColumnSpec kTransportOrderPolicyBillColumns[] = {
    {"policy_state", "保单状态", "string", 16, 0, kFmtCoded, "policy_bill_state", kAlignCenter},
    {"premium_amount", "保险费", "float", 12},
    {"insured_amount", "保险金额", "float", 12},
    {"policy_number", "保单号", "string", 32},
    {"goods_name", "货物名称", "string", 128},
    {"policy_bill_id", "", "id"},
};

// The recipe for this table leaves its second field empty, so the step has to name the table in
// full. The tracking list and the carrier stations follow the same pattern.
const UIStep kRzDifferenceSteps[] = {
    AllOf("RZ_DIFFERENCE"),
};

const UIStep kRzTrackingListSteps[] = {
    AllOf("RZ_TRACKING_LIST"),
};

const UIStep kTransferOrderCarrierDestSteps[] = {
    AllOf("TRANSFER_ORDER_CARRIER_DEST"),
};

// The policy columns follow whatever the transport order's local definition brings, each copy
// naming its source column; the registry holds no such definition, so they stand alone.
const TableSpec kTransportOrderPolicyBillTable = {"TRANSPORT_ORDER_POLICY_BILL", "t", "运输单表"};
// clang-format on

} // namespace

// clang-format off
const TableSpec kRzDifferenceTable = {"RZ_DIFFERENCE", "df", "差异信息", "table", "", kRzDifferenceColumns};
const TableSpec kTaskTable = {"TASK", "tk", "任务信息", "table", "", kTaskColumns};
const TableSpec kTrackRecordTable = {"TRACK_RECORD", "tr", "跟踪记录表", "table", "", kTrackRecordColumns};
const TableSpec kRzTrackingListTable = {"RZ_TRACKING_LIST", "tl", "跟踪信息表", "table", "", kRzTrackingListColumns};
const TableSpec kRzTrackingRdTable = {"RZ_TRACKING_RD", "b", "轨迹计费信息", "table", "", kRzTrackingRdColumns};
// Both the second field and the caption are empty here, unlike in the other specs of this group,
// so code that shows a caption gets none from this table.
const TableSpec kTrackTransportOrderTable = {"TRACK_TRANSPORT_ORDER", "", "", "table", "", kTrackTransportOrderColumns};
const TableSpec kTransferOrderCarrierDestTable = {"TRANSFER_ORDER_CARRIER_DEST", "tc", "承运商站点", "table", "", kTransferOrderCarrierDestColumns};
const UITableRecipe kRzDifferenceUITable = {"ui_table_rz_difference", "", "货损信息表", "ui_table", "rz_difference_mg",
    kRzDifferenceSteps};
const UITableRecipe kRzTrackingListUITable = {"ui_table_rz_tracking_list", "", "跟踪信息", "ui_table", "track_mg",
    kRzTrackingListSteps};
// Here the recipe names its table in the second field, and the shared kAllOfItsTable takes the
// columns from it, so no step array is needed. Leaving that field empty would give the shared
// steps no table to work on.
const UITableRecipe kRzTrackingRdUITable = {"ui_tracking_rd", "RZ_TRACKING_RD", "轨迹计费信息", "ui_table", "",
    kAllOfItsTable};
const UITableRecipe kTransferOrderCarrierDestUITable = {"ui_table_transfer_order_carrier_dest", "", "承运商到站", "", "",
    kTransferOrderCarrierDestSteps};
// clang-format on

void CTableContainer::DefineTransportOrderPolicyBill()
{
    // The table has to be registered first, since both following calls fill the item returned
    // here.
    CControlItem* table = RegisterTable(kTransportOrderPolicyBillTable);
    // Runs before the append so that copied columns precede the policy columns; swapping the two
    // calls would reverse that order.
    CopyMissingColumnsQualified(table, "TRANSPORT_ORDER");
    AppendColumns(table, kTransportOrderPolicyBillColumns);
}
