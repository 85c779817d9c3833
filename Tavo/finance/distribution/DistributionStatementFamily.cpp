#include "Tavo/finance/distribution/DistributionStatementFamily.h"

namespace
{

// The columns before the 收 and 支 groups; the editor adds the groups and remark itself.
constexpr const char* kDistributionColumns[] = {
    "accept_date", "number", "is_direct", "dispatch_station_name", "dest_station_name", "goods_name", "package_name",
    "piece",       "weight", "volume",    "dest_delivery_type",    "receivable",        "payable",
};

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
    1825,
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

constexpr StatementListButton kDistributionButtons[] = {
    {1900, "新建", "_new"},         {1944, "查看", nullptr},         {1450, "作废", "_invalid"},
    {1548, "审核", "_verify"},      {1544, "取消审核", "_unverify"}, {1357, "已对", "_done"},
    {1358, "取消已对", "_undone"},  {1501, "核销", "_verification"}, {1455, "结清", "_close"},
    {1506, "取消结清", "_unclose"},
};

// 分流对账 (255) and 分流收对账 (283) show the same list.
constexpr StatementListVariant kDistributionPages[] = {
    {255, "rz_distribution_statement_mg", "ui_table_distribution_statement_mg_table", "对账单列表:", nullptr},
};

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
    .buttons = kDistributionButtons,
    .variants = kDistributionPages,
    .partyField = "station_name",
    .partyCaption = "分流网点:",
    .numberCaption = "对账单号:",
    .wideCaptions = true,
    .hiddenName = "shipping_order_state",
    .hiddenValue = "waiting",
};

} // namespace

const StatementEditorType& DistributionStatementType()
{
    return kDistributionType;
}

const StatementListType& DistributionStatementList()
{
    return kDistributionList;
}
