#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Messages, fuel cards and their operations, the operation log, order alarms and order errors.

namespace
{

// clang-format off
// A later copy of the system messages: lookups by name find the first registration.
const ColumnSpec kSmBoxCopyColumns[] = {
    {"id", "", "id"},
    {"title", "", "string"},
    {"is_read", "", "bool"},
    {"type", "类型", "string", 16},
    {"content", "消息", "string", 255},
    {"audience", "接收人", "string", 32},
    {"speaker", "发送帐号", "string", 32},
    {"speaker_nickname", "发送人", "string", 32},
    {"occur_time", "发送时间", "datetime"},
};

// The read mark is spelled as the service spells it.
const ColumnSpec kMsgBoxColumns[] = {
    {"id", "", "id", 0, 0, kFmtFilled},
    {"is_readed", "", "bool"},
    {"username", "用户", "string", 32, 40},
    {"msg_type", "类型", "string", 0, 0, kFmtCoded, "msg_type", kAlignCenter},
    {"speaker", "发送者", "string", 16},
    {"speaker_nickname", "标题", "string", 32},
    {"content", "内容", "string"},
    {"created_time", "创建时间", "datetime", 0, 140},
};

constexpr auto kOilCardOpColumns = JoinColumns({
    {"number", "卡号", "string", 64, 160},
    {"origin", "油卡来源", "string", 64, 80},
    {"company", "石油公司", "string", 64, 120, kFmtCoded, "oil_company"},
    {"user", "领用人", "string", 64, 120},
    {"vehicle_number", "车牌", "string", 16, 120},
    {"oil_card_op_type", "操作", "string", 16, 80, kFmtCoded, "oil_card_op_type"},
    {"amount", "油卡金额", "money", 12, 80},
    {"recharge_amount", "充值金额", "money", 12, 80},
    {"refund", "返款", "money", 12, 80},
    {"op_date", "操作日期", "date", 0, 120},
    {"remark", "备注", "string", 128, 120},
    {"is_closed", "结清", "bool", 0, 60},
}, kMadeByAndWhenColumns);

// The password is the card's PIN: it travels unchanged, and is shown only masked.
const ColumnSpec kOilCardColumns[] = {
    {"number", "卡号", "string", 32, 120},
    {"bookin_date", "登记日期", "date", 0, 100},
    {"oil_card_type", "类型", "string", 16, 80, kFmtCoded, "oil_card_type"},
    {"master_number", "主卡卡号", "string", 64, 120},
    {"state", "状态", "string", 16, 80, kFmtCoded, "oil_card_state"},
    {"is_lost", "挂失", "bool", 0, 80},
    {"origin", "油卡来源", "string", 64, 80},
    {.name = "password", .caption = "密码", .dbType = "string", .length = 16, .width = 80, .secret = true},
    {"deposit", "押金", "money", 12, 80},
    {"left_deposit", "下家押金", "money", 12, 80},
    {"amount", "初始金额", "money", 12, 80},
    {"balance", "卡内余额", "money", 12, 80},
    {"recharge", "充值总额", "money", 12, 80},
    {"refund", "返款金额", "money", 12, 80},
    {"company", "石油公司", "string", 64, 120, kFmtCoded, "oil_company"},
    {"user", "领用人", "string", 64, 80},
    {"user_phone", "领用人电话", "string", 32, 120},
    {"op_date", "发生日期", "date", 0, 100},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase},
    {"bookin_op_name", "登记人", "string", 16, 80},
    {"bookin_op", "登记人", "string", 16, 80},
    {"department_name", "所属部门", "string", 0, 120},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"id", "ID", "string", 0, 80},
};

// The source of the table names is served by no lookup of the client.
constexpr auto kOpLogColumns = JoinColumns({
    {"id", "", "id"},
    {"table_id", "", "id"},
    {"item_number", "单号", "string", 16, 120},
    {"op_type", "操作类型", "string", 16, 60, kFmtCoded | kFmtReadOnly, "op_type"},
    {"table_name", "表名", "string", 64, 120, kFmtCoded | kFmtReadOnly, nullptr, 0, 0, nullptr, "name", "descr", "TABLE_NAME"},
    {"item", "字段", "string", 64},
    {"old_value", "旧值", "string"},
    {"new_value", "新值", "string"},
}, kMadeByColumns, {
    {"op_time", "操作时间", "datetime", 0, 160},
});

const ColumnSpec kOpLogValueColumns[] = {
    {"id", "", "id"},
    {"op_log_id", "", "id"},
    {"item", "字段", "string", 64},
    {"old_value", "旧值", "string"},
    {"new_value", "新值", "string"},
};

constexpr auto kOrderAlarmColumns = JoinColumns(kRecordIdColumns, {
    {"order_id", "", "id"},
    {"type", "", "string", 16},
    {"order_type", "表单类型", "string", 16, 80, kFmtCoded, "order_type"},
    {"order_number", "单号", "string", 16},
    {"mode", "告警方式", "string", 16},
    {"alarm_time", "告警时间", "int", 12},
    {"descr", "告警内容", "string", 128},
    {"op", "设置人帐号", "string", 16},
});

const ColumnSpec kOrderErrColumns[] = {
    {"occ_time", "发生时间", "date", 0, 120},
    {"order_number", "单号", "string", 0, 100},
    {"order_type", "单据类型", "string", 4, 80, kFmtCoded, "OT"},
    {"err_level", "错误等级", "int", 12, 80},
    {"err_status", "错误状态", "string", 4, 80, kFmtCoded, "err_status"},
    {"err_code", "告警代码", "string", 4, 120},
    {"err_msg", "告警信息", "string", 128, 140},
    {"err_remark", "告警描述", "string", 512, 300, 0, nullptr, 0, kAlignMultiLine | kAlignLeft},
    {"solve_time", "处理时间", "datetime", 0, 140},
    {"op_msg", "处理情况", "string", 255, 300},
    {"solver", "处理人", "string", 16, 80},
    {"solver_name", "处理人", "string", 16, 80},
    {"op_name", "操作人", "string", 16, 80},
    {"op", "操作人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const UIStep kOilCardOpSteps[] = {
    AllOf("RZ_OIL_CARD_OP"),
    Own("cost", "成本", "money", 80),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kSmBoxCopyTable = {"SM_BOX", "s", "", "table", "", kSmBoxCopyColumns};
const TableSpec kMsgBoxTable = {"MSG_BOX", "mb", "", "table", "", kMsgBoxColumns};
const TableSpec kOilCardOpTable = {"RZ_OIL_CARD_OP", "op", "", "table", "", kOilCardOpColumns};
const TableSpec kOilCardTable = {"RZ_OIL_CARD", "o", "", "table", "", kOilCardColumns};
const TableSpec kOpLogTable = {"RZ_OP_LOG", "op_log", "", "table", "table", kOpLogColumns};
const TableSpec kOpLogValueTable = {"OP_LOG_VALUE", "v", "", "table", "", kOpLogValueColumns};
const TableSpec kOrderAlarmTable = {"ORDER_ALARM", "a", "表单闹钟表", "table", "", kOrderAlarmColumns};
const TableSpec kOrderErrTable = {"ORDER_ERR", "b", "告警信息", "table", "", kOrderErrColumns};
const UITableRecipe kOilCardOpUITable = {"ui_table_rz_oil_card_op", "RZ_OIL_CARD_OP", "油卡操作", "ui_table", "oil_card_op",
    kOilCardOpSteps};
const UITableRecipe kOilCardUITable = {"ui_table_rz_oil_card", "RZ_OIL_CARD", "油卡信息", "ui_table", "oil_card_mg",
    kAllOfItsTable};
const UITableRecipe kOpLogUITable = {"ui_table_rz_op_log", "RZ_OP_LOG", "操作日志", "ui_table", "op_log",
    kAllOfItsTable};
const UITableRecipe kOrderErrUITable = {"ui_order_error", "ORDER_ERR", "告警信息", "ui_table", "",
    kAllOfItsTable};
// clang-format on
