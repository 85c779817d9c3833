/*
 * Describes the drayage statement by order as data for the statement family: one constant for the
 * editor's info page, one for the list, each handed out by reference. The editor's constant draws
 * in the grid columns and the print heading, the list's its single page variant. Both name the
 * same query and invalid paths and the same statement event, so a change to one of these has to be
 * made in both.
 */
#include "Tavo/finance/drayage/DrayageOrderStatementFamily.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

// Column names of the editor's grid, which is based on ui_table_rz_drayage_order. They are plain
// strings, so the compiler does not notice a misspelt one.
constexpr const char* kDrayageOrderColumns[] = {
    "dispatch_time",  "number",   "carrier_name",    "goods_name",      "package_name",  "piece",
    "weight",         "volume",   "settlement_type", "total_fee",       "v_amount",      "c_amount",
    "r_amount",       "prepay",   "collect",         "receipt_pay",     "monthly",       "owed",
    "card",           "oil_card", "collection_fee",  "collect_freight", "d_damaged_fee", "d_increase_fee",
    "d_decrease_fee", "remark",
};

// The heading row under the print title.
const StatementHeadingCell kDrayageOrderHeading[] = {
    {"statement_start_date", "账单周期:", "string", 192, 0, kAlignLeft},
    {"statement_date", "至", "string", 192, 0, kAlignCenter},
    {"amount", "应付:", "money", 120, 0, kAlignRight},
    {"carrier_name", "短驳司机:", "string", 0, 0, kAlignLeft},
    {"carrier_phone", "短驳电话:", "string", 240, 0, kAlignRight},
    {"number", "对账单号:", "string", 240, 0, kAlignRight}};

// Designated initializers must follow the order in which the members are declared, and a member
// not named takes its default. The class named here is the info page, not the dialog around it;
// the list below opens the dialog. An item refers to its document through drayage_order_id, so a
// line stands for a whole drayage order.
const StatementEditorType kDrayageOrderType = {
    .className = "CRZFinanceDrayageOrderStatementInfoSubDlg",
    .title = "短驳对账单",
    .printType = "drayage_order_statement",
    .headerTable = "RZ_DRAYAGE_ORDER_STATEMENT",
    .itemTable = "RZ_DRAYAGE_ORDER_STATEMENT_ITEM",
    .queryPath = "/api/queryRZDrayageOrderStatement",
    .insertPath = "/api/insertRZDrayageOrderStatement",
    .updatePath = "/api/updateRZDrayageOrderStatement",
    .invalidPath = "/api/invalidRZDrayageOrderStatement",
    .deleteItemPath = "/api/deleteRZDrayageOrderStatementItem",
    .sourceKey = "drayage_order_id",
    .itemQueryPath = "/api/queryRZDrayageOrderStatementItem",
    .itemQueryType = "fee|d_order|finance",
    .statementIdKey = "drayage_order_statement_id",
    .pickerKind = kCmdPickDrayageOrders,
    .documentEvent = "rz_drayage_order",
    .statementEvent = "rz_drayage_order_statement",
    .newCaption = "新建短驳对账单",
    .captionPrefix = "短驳对账单",
    .buttonRights = "rz_drayage_order_statement_",
    .headerUiTable = "ui_table_rz_drayage_order_statement",
    .gridUiTable = "ui_table_rz_drayage_order",
    .gridColumns = kDrayageOrderColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "短驳",
    .printSignName = "carrier_sign",
    .printSignCaption = "短驳签章:",
    .documentEditor = "CRZTMSDrayageOrderDlg",
    .documentWidth = 1200,
    .documentWidthLargeFont = 1200,
    .documentHeight = 720,
    .documentDepartment = false,
    .printHeading = kDrayageOrderHeading,
};

// The list has one variant, so there is one row; a further page of the same list would be a
// further row here.
constexpr StatementListVariant kDrayageOrderPages[] = {
    {254, "rz_drayage_order_statement_mg", "ui_table_drayage_order_statement_mg_table",
     "对账单列表:", nullptr},
};

// The list names no insert path, while the editor's constant above does: a new statement is saved
// from the editor. The string in editorClass must equal the name under which the dialog is
// registered, and 1200 by 740 are the same numbers the dialog itself passes as its default size.
const StatementListType kDrayageOrderList = {
    .className = "CRZFinanceDrayageOrderStatementMgSubDlg",
    .serverTable = "RZ_DRAYAGE_ORDER_STATEMENT",
    .layoutUiTable = "ui_table_rz_drayage_order_statement",
    .queryPath = "/api/queryRZDrayageOrderStatement",
    .insertPath = nullptr,
    .invalidPath = "/api/invalidRZDrayageOrderStatement",
    .deletePath = "/api/deleteRZDrayageOrderStatement",
    .verifyPath = "/api/verifyRZDrayageOrderStatement",
    .unverifyPath = "/api/unverifyRZDrayageOrderStatement",
    .donePath = "/api/doneRZDrayageOrderStatement",
    .undonePath = "/api/undoneRZDrayageOrderStatement",
    .counterpartPath = "/api/queryRZDrayageOrderStatementCarrier",
    .rightsStem = "rz_drayage_order_statement",
    .departmentEvent = true,
    .statementEvent = "rz_drayage_order_statement",
    .numberField = true,
    .departmentCombo = true,
    .editorClass = "CRZFinanceDrayageOrderStatementDlg",
    .editorWidth = 1200,
    .editorHeight = 740,
    .buttons = kStatementRoundButtons,
    .variants = kDrayageOrderPages,
};

} // namespace

// Gives out the constant itself, not a copy, so the reference stays good for the rest of the
// program's run.
const StatementEditorType& DrayageOrderStatementType()
{
    return kDrayageOrderType;
}

const StatementListType& DrayageOrderStatementList()
{
    return kDrayageOrderList;
}
