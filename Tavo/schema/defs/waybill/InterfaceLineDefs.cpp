#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Order interfaces, transport exceptions, fee sharing, delivery lines and location devices,
// the loading-point and leave list layouts, and the remembered goods and package names.

namespace
{

// clang-format off
// appkey is the customer's interface credential; callback is an address the service calls,
// never the program.
constexpr auto kOrderIfColumns = JoinColumns({
    {"if_type", "接口类型", "string", 32, 80},
    {"appid", "appid", "string", 32, 140},
    {.name = "appkey", .caption = "appkey", .dbType = "string", .length = 32, .width = 140, .secret = true},
    {"callback", "callback", "string", 255, 250},
    {"is_disabled", "状态", "bool", 0, 80},
    {"is_back_express", "回传快递单号", "bool", 0, 80},
}, kSendBackTrackingColumns, kOperatorRemarkWhenColumns);

constexpr auto kExceptionColumns = JoinColumns({
    {"number", "单号", "string", 32, 80},
    {"acc_time", "受理日期", "date", 0, 120},
    {"curr_time", "发生时间", "date", 0, 120},
    {"update_count", "修改", "int", 12, 40, kFmtNumeric},
    {"pic_count", "照片", "int", 12, 50, kFmtNumeric},
    {"feedback", "反馈人", "string", 16, 80},
    {"s_number", "托运单号", "string", 32, 80},
    {"order_number", "运输单号", "string", 32, 80},
    {"carrier_name", "承运商", "string", 64, 80},
    {"carrier_phone", "承运商电话", "string", 64, 120},
    {"exp_type", "异常类型", "string", 16, 120, kFmtCoded, "exp_type"},
    {"exp_quantity", "异常数量", "float", 12, 80, kFmtNumeric},
    {"exp_descr", "异常描述", "string", 255, 200},
    {"exp_result", "处理结果", "string", 255, 80},
    {"exp_move", "流转调查", "string", 255, 80},
    {"exp_amount", "损失金额", "money", 12, 80, kFmtNumeric},
    {"resp_party", "责任人", "string", 64, 80},
}, kMadeByAndWhenColumns);

const ColumnSpec kFeeShareTypeColumns[] = {
    {"fee_type", "费用名称", "string", 32, 80},
    {"table_name", "表名称", "string", 32, 120},
    {"share_type", "分摊方式", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

constexpr auto kRzLineColumns = JoinColumns({
    {"number", "编号", "string", 16, 80},
    {"name", "名称", "string", 32, 140},
    {"is_deactive", "状态", "bool", 0, 80},
}, kOperatorRemarkWhenColumns);

const ColumnSpec kLocationDeviceColumns[] = {
    {"device_id", "设备号", "string", 32, 100},
    {"vehicle_number", "车牌", "string", 32, 80},
    {"device_state", "状态", "string", 16, 40, kFmtCoded | kFmtReadOnly, "device_state"},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 120},
};

const ColumnSpec kLoadingPointColumns[] = {
    {"name", "名称", "string", 64, 160},
    {"phone", "电话", "string", 32, 120},
    {"address", "地址", "string", 64, 160},
    {"remark", "备注", "string", 128, 120},
    {"u_name", "卸货点名称", "string", 64, 160},
    {"u_phone", "卸货点电话", "string", 32, 120},
    {"u_address", "卸货点地址", "string", 64, 160},
    {"u_remark", "卸货点备注", "string", 128, 160},
};

// end_time is a date, as the service's layouts have it.
const ColumnSpec kLeaveColumns[] = {
    {"apply_time", "申请时间", "datetime", 0, 160},
    {"name", "姓名", "string", 16, 80},
    {"username", "账号", "string", 16, 80},
    {"begin_time", "开始时间", "datetime", 0, 160},
    {"end_time", "结束时间", "date", 0, 120},
    {"leave_type", "请假类型", "string", 16, 80, kFmtCoded, "leave_type"},
    {"leave_state", "状态", "string", 16, 60, kFmtCoded, "leave_state"},
    {"remark", "备注", "string", 128, 120},
};

const ColumnSpec kGoodsNameColumns[] = {
    {"name", "货物名称", "string", 64, 140},
};

const ColumnSpec kPackageNameColumns[] = {
    {"name", "包装名称", "string", 64, 140},
};
// clang-format on

const UIStep kOrderIfSteps[] = {
    AllOf("RZ_ORDER_IF"),
    Own("customer_name", "客户名称", "string", 160),
};
const UIStep kExceptionSteps[] = {AllOf("RZ_EXCEPTION")};
const UIStep kFeeShareTypeSteps[] = {AllOf("RZ_FEE_SHARE_TYPE")};
const UIStep kGoodsNameSteps[] = {AllOf("RZ_GOODS_NAME")};
const UIStep kPackageNameSteps[] = {AllOf("RZ_PACKAGE_NAME")};

} // namespace

const TableSpec kOrderIfTable = {"RZ_ORDER_IF", "l", "订单接口", "table", "", kOrderIfColumns};
const TableSpec kExceptionTable = {"RZ_EXCEPTION", "", "异常信息", "table", "table", kExceptionColumns};
const TableSpec kFeeShareTypeTable = {"RZ_FEE_SHARE_TYPE", "sc", "费用分摊表", "table", "",
                                      kFeeShareTypeColumns};
const TableSpec kRzLineTable = {"RZ_LINE", "l", "线路管理", "table", "", kRzLineColumns};
const TableSpec kLocationDeviceTable = {"RZ_LOCATION_DEVICE",  "", "定位设备", "table", "",
                                        kLocationDeviceColumns};
// Two list layouts kept as table items: found by FindTable, absent from the layout map.
const TableSpec kLoadingPointTable = {
    "ui_table_rz_loading_point", "loading_point_mg", "装货点管理", "ui_table", "", kLoadingPointColumns};
const TableSpec kLeaveTable = {"ui_table_rz_leave", "leave_mg", "请假管理", "ui_table", "", kLeaveColumns};
// The service's name lists; the local histories of the same names are other tables.
const TableSpec kGoodsNameTable = {"RZ_GOODS_NAME", "",         "货物名称信息",
                                   "table",         "ui_table", kGoodsNameColumns};
const TableSpec kPackageNameTable = {"RZ_PACKAGE_NAME", "",         "包装名称信息",
                                     "table",           "ui_table", kPackageNameColumns};
const UITableRecipe kOrderIfUITable = {"ui_order_if", "", "订单接口", "", "", kOrderIfSteps};
const UITableRecipe kExceptionUITable = {"ui_rz_exception", "", "异常信息表", "ui_table", "rz_damaged_mg",
                                         kExceptionSteps};
const UITableRecipe kFeeShareTypeUITable = {"ui_table_fee_share_type", "", "费用分摊表", "", "",
                                            kFeeShareTypeSteps};
const UITableRecipe kGoodsNameUITable = {"ui_table_rz_goods_name", "RZ_GOODS_NAME", "货物名称", "", "",
                                         kGoodsNameSteps};
const UITableRecipe kPackageNameUITable = {"ui_table_rz_package_name", "RZ_PACKAGE_NAME", "包装名称", "", "",
                                           kPackageNameSteps};
