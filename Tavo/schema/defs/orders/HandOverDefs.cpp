/*
 * Declares, as constant data without any code to run, the tables and layouts for invoices and for
 * two kinds of cash hand-over. Each table pairs a registered name with a column set, and the
 * layouts draw on those names, either through the table named in the recipe or through steps that
 * name their sources. Because the link is a piece of text, a table has to be registered before a
 * layout that draws on it is built, and a renamed table must be renamed in the steps too.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Invoices, cash hand-overs (结账表, RZ_HAND_OVER) with the waybills they cover, and cash
// hand-over sheets (收款交接单, RZ_HANDOVER): two different tables despite the names.

namespace
{

// clang-format off
constexpr auto kInvoiceColumns = JoinColumns({
    {"inv_date", "开票日期", "date", 0, 120},
    {"customer_name", "客户名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"bill_no", "账单单号", "string", 0, 100},
    {"inv_no", "发票编号", "string", 32, 100},
    {"pic_count", "照片", "int", 12, 50, kFmtNumeric},
    {"inv_type", "发票类型", "string", 4, 80, kFmtCoded, "inv_type"},
    {"inv_amt", "开票金额", "money", 12, 80, kFmtNumeric},
    {"inv_title", "发票抬头", "string", 80, 120},
    {"tax_code", "纳税人识别号", "string", 64, 140},
    {"dep_bank", "开户行", "string", 80, 160},
    {"bank_account", "银行账号", "string", 64, 120},
    {"is_post", "是否邮寄", "bool", 0, 80},
    {"addressee", "收件人", "string", 32, 100},
    {"addressee_phone", "收件人电话", "string", 32, 120},
    {"addressee_addr", "收件人地址", "string", 80, 160},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// op_name is who handed the money over.
const ColumnSpec kHandOverColumns[] = {
    {"number", "单号", "string", 16, 0},
    {"hand_over_state", "状态", "string", 16, 0, kFmtCoded, "hand_over_state"},
    {"start_date", "起始日期", "date", 0, 0},
    {"stop_date", "终止日期", "date", 0, 0},
    {"submit_date", "提交日期", "date", 0, 0},
    {"approval_date", "结账日期", "date", 0, 0},
    {"amount", "合计金额", "money", 12, 0, kFmtNumeric},
    {"total_rebate", "回扣", "money", 12, 0, kFmtNumeric},
    {"remark", "备注", "string", 128, 120},
    {"approval_remark", "接收备注", "string", 128, 0},
    {"op_name", "交账人", "string", 16, 80},
    {"op", "制单人", "string", 16, 80},
    {"approver", "接收帐号", "string", 32, 0},
    {"approval_name", "接收人", "string", 32, 0},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// handover_status takes its values from the same coded list, "hand_over_state", as the state
// column of RZ_HAND_OVER, so a change to that list affects both tables. op_name and op carry one
// caption, as do recipient_name and recipient, so tell them apart by column name and not by
// heading.
const ColumnSpec kHandoverSheetColumns[] = {
    {"making_date", "制单日期", "date", 0, 100},
    {"ho_number", "交接单号", "string", 16, 80},
    {"amount", "金额", "money", 12, 80, kFmtNumeric},
    {"handover_status", "状态", "string", 16, 80, kFmtCoded, "hand_over_state"},
    {"submit_date", "提交日期", "date", 0, 100},
    {"closed_date", "结账日期", "date", 0, 100},
    {"op_name", "提交人", "string", 16, 80},
    {"op", "提交人", "string", 16, 80},
    {"recipient_name", "接收人", "string", 16, 80},
    {"recipient", "接收人", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
    {"closed_remark", "结账备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};


// The waybill's columns, then how the prepaid freight was paid. The local waybill fee template
// is no registered table, so it adds nothing.
const UIStep kHandOverOrderSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_SHIPPING_ORDER_FEE"),
    Own("prepay_cash", "现金", "money", 80),
    Own("prepay_weixin", "微信", "money", 80),
    Own("prepay_alipay", "支付宝", "money", 80),
    Own("prepay_oil_card", "油卡", "money", 80),
    Own("prepay_card", "打卡", "money", 80),
};

// The underscore decides which table is read: "RZ_HAND_OVER" here would bring in start_date and
// stop_date instead of making_date and ho_number.
const UIStep kHandoverSheetSteps[] = {AllOf("RZ_HANDOVER")};
// clang-format on

} // namespace

const TableSpec kInvoiceTable = {"RZ_INVOICE", "b", "发票信息", "table", "", kInvoiceColumns};
const TableSpec kHandOverTable = {"RZ_HAND_OVER", "h", "结账表", "table", "", kHandOverColumns};
const TableSpec kHandoverSheetTable = {"RZ_HANDOVER", "c", "收款交接单", "table", "", kHandoverSheetColumns};
// kAllOfItsTable takes its columns from the table named in the second field, so that field cannot
// be left empty here as it is in the two recipes below.
const UITableRecipe kInvoiceUITable = {"ui_invoice", "RZ_INVOICE", "发票信息",
                                       "ui_table",   "",           kAllOfItsTable};
// No single table stands behind this layout, so the second field is empty and the steps name their
// own sources. The five payment columns exist in the layout alone and come after the waybill's
// columns.
const UITableRecipe kHandOverOrderUITable = {
    "ui_table_hand_over_relate_shipping_order", "", "交账运单信息表", "ui_table", "", kHandOverOrderSteps};
// The second field is empty although the columns come from one table; kHandoverSheetSteps names it
// instead.
const UITableRecipe kHandoverSheetUITable = {"ui_handover", "", "收款交接单", "", "", kHandoverSheetSteps};
