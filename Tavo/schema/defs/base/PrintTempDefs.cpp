#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The service's print templates and printer bindings, remembered remarks, system messages and
// the log of sent SMS.

namespace
{

// clang-format off
constexpr auto kSetupPrinterColumns = JoinColumns(kRecordIdColumns, {
    {"type", "类型", "string", 32, 100},
    {"printer_name", "打印机名称", "string", 128, 300},
    {"horizontal", "横向偏移(cm)", "string", 16, 80},
    {"vertical", "竖向偏移(cm)", "string", 16, 80},
    {"update_time", "更新时间", "datetime"},
    {"print_temp_id", "", "id"},
    {"version", "", "int", 12},
});

constexpr auto kRemarkHistoryColumns = JoinColumns(kRecordIdColumns, {
    {"remark_type", "", "string", 16, 0, kFmtCoded, "remark_type"},
    {"remark", "备注", "string", 128, 120},
    {"version", "", "int", 12},
});

const ColumnSpec kSystemMessageColumns[] = {
    {"type", "类型", "string", 16, 60},
    {"title", "标题", "string", 32, 80},
    {"speaker", "发布者", "string", 16, 60},
    {"speaker_nickname", "发布者", "string", 32, 80},
    {"audience", "受众", "string", 32, 80},
    {"occur_time", "发布时间", "datetime", 0, 140},
    {"content", "内容", "string", 255, 300},
};

constexpr auto kSmsColumns = JoinColumns(kRecordIdColumns, {
    {"sent_time", "发送时间", "datetime", 0, 120},
    {"mobile", "手机号", "string", 32, 120},
    {"sms_type", "类型", "string", 16, 60, kFmtCoded, "sms_type"},
    {"state", "状态", "string", 16, 60},
    {"content", "内容", "string", 512, 500},
    {"number", "条数", "int", 12, 80},
    {"op", "操作员", "string", 32, 60},
    {"reason_code", "失败代码", "string", 32, 60},
    {"reason", "失败原因", "string", 32, 120},
});

// With several templates per print type: the templates, then their printer bindings.
const UIStep kPrintTempSteps[] = {
    AllOf("RZ_PRINT_TEMP"),
    AllOf("RZ_SETUP_PRINTER"),
};
// clang-format on

} // namespace

// clang-format off
// The service's templates are the local cache's columns without its three keys, field for field.
const TableSpec kPrintTempTable = {"RZ_PRINT_TEMP", "pt", "打印模版信息", "table", "", std::span(kPrintTempColumns).subspan(3)};
const TableSpec kSetupPrinterTable = {"RZ_SETUP_PRINTER", "s", "打印设置表", "table", "", kSetupPrinterColumns};
const TableSpec kRemarkHistoryTable = {"RZ_REMARK_HISTORY", "rh", "备注", "table", "", kRemarkHistoryColumns};
const TableSpec kSystemMessageTable = {"SM_BOX", "c", "系统消息表", "table", "", kSystemMessageColumns};
const TableSpec kSmsTable = {"SMS", "s", "", "table", "", kSmsColumns, 0, false};
const UITableRecipe kPrintTempUITable = {"ui_table_rz_print_temp", "RZ_PRINT_TEMP", "打印模板", "ui_table", "bill_design",
    kPrintTempSteps};
const UITableRecipe kSmsUITable = {"ui_table_sms", "SMS", "短信信息表", "ui_table", "sms_mg",
    kAllOfItsTable};
// clang-format on
