/*
 * Describes the v1 drayage statement as data for the statement family: one constant for the
 * editor, one for the list, each handed out by reference. Unlike the statement by order, whose
 * lines are whole drayage orders, a line here is one goods row of an order, and that shapes the
 * item key, the query type and the picker. Editor and list share their query and invalid paths and
 * the statement event, which have to be kept the same in both.
 */
#include "Tavo/finance/drayage/DrayageV1StatementFamily.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

// Many names are followed by the same name with v_ in front, such as d_freight and v_d_freight, so
// the two stand side by side in this list; v_amount and v_collect_card have no such partner.
constexpr const char* kDrayageV1Columns[] = {
    "dispatch_time",
    "number",
    "driver_name",
    "vehicle_number",
    "settlement_type",
    "is_closed",
    "closed_remark",
    "v_amount",
    "r_amount",
    "d_freight",
    "v_d_freight",
    "d_forklift_fee",
    "v_d_forklift_fee",
    "d_loading_fee",
    "v_d_loading_fee",
    "d_unloading_fee",
    "v_d_unloading_fee",
    "d_warehouse_in_fee",
    "v_d_warehouse_in_fee",
    "d_other_fee",
    "v_d_other_fee",
    "v_collect_card",
    "c_collection_fee",
    "v_c_collection_fee",
    "c_collect",
    "v_c_collect",
    "damage_fee",
    "v_damage_fee",
    "total_piece",
    "total_weight",
    "total_volume",
    "consignee_name",
    "consignee_contact",
    "consignee_phone",
    "consignee_address",
    "consignor_contact",
    "consignor_phone",
    "consignor_address",
    "remark",
};

// The heading row under the print title.
const StatementHeadingCell kDrayageV1Heading[] = {
    {"statement_start_date", "账单周期:", "string", 192, 0, kAlignLeft},
    {"statement_date", "至", "string", 192, 0, kAlignLeft},
    {"amount", "应付:", "money", 120, 0, kAlignRight},
    {"carrier_name", "短驳司机:", "string", 0, 0, kAlignCenter},
    {"carrier_phone", "短驳电话:", "string", 240, 0, kAlignRight},
    {"number", "对账单号:", "string", 240, 0, kAlignRight}};

// Two keys work together here: sourceKey ties an item to its goods row, documentKey leads from
// that row to the order. Two goods rows of one order therefore differ in the first and agree in
// the second. The paths and the rights carry v1, but the tables and events do not, so the prefix
// cannot simply be added or dropped throughout.
const StatementEditorType kDrayageV1Type = {
    .className = "CRZFinanceDrayageV1StatementDlg",
    .title = "短驳对账单",
    .printType = "v1_drayage_statement",
    .headerTable = "RZ_DRAYAGE_STATEMENT",
    .itemTable = "RZ_DRAYAGE_STATEMENT_ITEM",
    .queryPath = "/api/v1/queryRZDrayageStatement",
    .insertPath = "/api/v1/insertRZDrayageStatement",
    .updatePath = "/api/v1/updateRZDrayageStatement",
    .invalidPath = "/api/v1/invalidRZDrayageStatement",
    .deleteItemPath = "/api/v1/deleteRZDrayageStatementItem",
    .sourceKey = "drayage_order_relate_goods_id",
    .itemQueryPath = "/api/v1/queryRZDrayageStatementItem",
    .itemQueryType = "fee|d_order|finance|s_order",
    .statementIdKey = "drayage_statement_id",
    .pickerKind = kCmdPickDrayageGoods,
    .documentEvent = "rz_drayage_order",
    .statementEvent = "rz_drayage_statement",
    .newCaption = "新建短驳对账单",
    .captionPrefix = "短驳对账单",
    .buttonRights = "v1_drayage_statement_",
    .headerUiTable = "ui_table_rz_drayage_statement",
    .gridUiTable = "ui_table_drayage_order_relate_goods",
    .gridColumns = kDrayageV1Columns,
    .pageWidth = 2970,
    .pageHeight = 2100,
    .printWord = "短驳",
    .printSignName = "carrier_sign",
    .printSignCaption = "短驳签章:",
    .documentEditor = "CRZTMSDrayageOrderDlg",
    .documentWidth = 1200,
    .documentWidthLargeFont = 1200,
    .documentHeight = 720,
    .documentDepartment = false,
    // A line is a goods row; its drayage order is what events name and Enter opens.
    .documentKey = "drayage_order_id",
    .documentKind = "transport_type",
    .printHeading = kDrayageV1Heading,
};

// One row for the single page of this list; its name also carries the v1 prefix, while its table
// layout does not.
constexpr StatementListVariant kDrayageV1Pages[] = {
    {303, "v1_drayage_statement_mg", "ui_table_drayage_statement_mg_table", "对账单列表:", nullptr},
};

// Here editorClass is the same class as the editor constant's className, since this editor has no
// frame with tabs around it. The rights stem is written without the closing underscore that
// buttonRights has above. As there is no insert path, new statements are saved by the editor.
const StatementListType kDrayageV1List = {
    .className = "CRZFinanceDrayageV1StatementMgSubDlg",
    .serverTable = "RZ_DRAYAGE_STATEMENT",
    .layoutUiTable = "ui_table_rz_drayage_statement",
    .queryPath = "/api/v1/queryRZDrayageStatement",
    .insertPath = nullptr,
    .invalidPath = "/api/v1/invalidRZDrayageStatement",
    .deletePath = "/api/v1/deleteRZDrayageStatement",
    .verifyPath = "/api/v1/verifyRZDrayageStatement",
    .unverifyPath = "/api/v1/unverifyRZDrayageStatement",
    .donePath = "/api/v1/doneRZDrayageStatement",
    .undonePath = "/api/v1/undoneRZDrayageStatement",
    .counterpartPath = "/api/v1/queryRZDrayageStatementCarrier",
    .rightsStem = "v1_drayage_statement",
    .departmentEvent = true,
    .statementEvent = "rz_drayage_statement",
    .numberField = true,
    .departmentCombo = true,
    .editorClass = "CRZFinanceDrayageV1StatementDlg",
    .editorWidth = 1200,
    .editorHeight = 740,
    .buttons = kStatementRoundButtons,
    .variants = kDrayageV1Pages,
    .showSelectedCheck = true,
};

} // namespace

// The reference is to a constant of this file, so callers may keep it and cannot change it.
const StatementEditorType& DrayageV1StatementType()
{
    return kDrayageV1Type;
}

const StatementListType& DrayageV1StatementList()
{
    return kDrayageV1List;
}
