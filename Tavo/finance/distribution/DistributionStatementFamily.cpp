/*
 * Describes the distribution statement to the shared statement classes as constant data, one
 * record for the editor and one for the list page. The two accessors hand the records out by
 * reference, and the dialog constructors pass them on to their family base classes. Editor and
 * list name the same server table, layout, query path and invalidation path, so a change to one of
 * these has to be made in both records.
 */
#include "Tavo/finance/distribution/DistributionStatementFamily.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

// The columns before the 收 and 支 groups; the editor adds the groups and remark itself.
constexpr const char* kDistributionColumns[] = {
    "accept_date",
    "number",
    "is_direct",
    "dispatch_station_name",
    "dest_station_name",
    "goods_name",
    "package_name",
    "piece",
    "weight",
    "volume",
    "dest_delivery_type",
    "receivable",
    "payable",
};

// The values are matched by position, so they must follow the member order of StatementEditorType.
// Two neighbouring strings swapped by mistake would still compile and put a path or table name in
// the wrong member.
const StatementEditorType kDistributionType = {
    "CRZFinanceDistributionStatementDlg",
    "分流对账单",
    "distribution_statement",
    "RZ_DISTRIBUTION_STATEMENT",
    "RZ_DISTRIBUTION_STATEMENT_ITEM",
    "/api/queryRZDistributionStatement",
    "/api/insertRZDistributionStatement",
    "/api/updateRZDistributionStatement",
    "/api/invalidRZDistributionStatement",
    "/api/deleteRZDistributionStatementItem",
    "distribution_fee_id",
    "/api/queryRZDistributionStatementItem",
    "s_order|fee|finance",
    "distribution_statement_id",
    kCmdPickDistributions,
    "rz_distribution_fee",
    "rz_distribution_statement",
    "新建分流对账单",
    "分流对账单",
    // The editor's bottom row has always checked the transfer statement's keys.
    "rz_transfer_order_statement_",
    "ui_table_rz_distribution_statement",
    "ui_table_rz_distribution_statement_item",
    kDistributionColumns,
    2800,
    2100,
    "分流",
    "station_sign",
    "网点签章:",
    // A line is a waybill's distribution fee: Enter opens nothing of its own.
    nullptr,
    0,
    0,
    0,
    false,
};

// 分流对账 (255) and 分流收对账 (283) show the same list.
constexpr StatementListVariant kDistributionPages[] = {
    {255, "rz_distribution_statement_mg", "ui_table_distribution_statement_mg_table", "对账单列表:", nullptr},
};

// Named members must stay in their declaration order to compile. editorClass has to equal the name
// the editor is registered under, because the editor is opened by that name. insertPath and
// counterpartPath are null: this list names no service path for either.
const StatementListType kDistributionList = {
    .className = "CRZFinanceDistributionStatementMgSubDlg",
    .serverTable = "RZ_DISTRIBUTION_STATEMENT",
    .layoutUiTable = "ui_table_rz_distribution_statement",
    .queryPath = "/api/queryRZDistributionStatement",
    .insertPath = nullptr,
    .invalidPath = "/api/invalidRZDistributionStatement",
    .deletePath = "/api/deleteRZDistributionStatement",
    .verifyPath = "/api/verifyRZDistributionStatement",
    .unverifyPath = "/api/unverifyRZDistributionStatement",
    .donePath = "/api/doneRZDistributionStatement",
    .undonePath = "/api/undoneRZDistributionStatement",
    .counterpartPath = nullptr,
    .rightsStem = "rz_distribution_statement",
    .departmentEvent = true,
    .statementEvent = "rz_distribution_statement",
    .numberField = true,
    .departmentCombo = true,
    .editorClass = "CRZFinanceDistributionStatementDlg",
    .editorWidth = 1400,
    .editorHeight = 780,
    .buttons = kStatementRoundButtons,
    .variants = kDistributionPages,
    .partyField = "station_name",
    .partyCaption = "分流网点:",
    .numberCaption = "对账单号:",
    .wideCaptions = true,
    .hiddenName = "shipping_order_state",
    .hiddenValue = "waiting",
};

} // namespace

// The record lives as long as the program, so the reference does not go stale.
const StatementEditorType& DistributionStatementType()
{
    return kDistributionType;
}

const StatementListType& DistributionStatementList()
{
    return kDistributionList;
}
