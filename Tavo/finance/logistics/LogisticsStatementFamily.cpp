/*
 * Holds the constant tables that make the shared statement editor and list into those of the
 * logistics-fee statement, and hands them out by reference. The editor's constructor takes the
 * type and the variant, the list page's constructor the list type. The tables are tied together by
 * text: editor class, server table, paths and event names recur in the editor's and the list's
 * rows and have to agree.
 */
#include "Tavo/finance/logistics/LogisticsStatementFamily.h"

namespace
{

// The editor's OnListActivate reads order_type from the line to choose between the stock-in and
// the stock-out editor. The order's id, wms_order_id, is read there too but is not among these
// columns.
constexpr const char* kLogisticsColumns[] = {
    "making_time",    "number",   "order_type", "customer_name",   "carrier_name",   "driver_name",
    "vehicle_number", "piece",    "weight",     "volume",          "r_total_fee",    "v_amount",
    "c_amount",       "r_amount", "r_freight",  "r_unloading_fee", "r_forklift_fee", "remark",
};

// The document width and height matter although documentEditor is null: the dialog's own
// OnListActivate passes 1300 by 780 on when it opens a line's order.
const StatementEditorType kLogisticsType = {
    .className = "CRZFinanceWMSTransportFeeStatementDlg",
    .title = "物流对账单",
    .printType = "wms_transport_statement",
    .headerTable = "WMS_TRANSPORT_STATEMENT",
    .itemTable = "WMS_TRANSPORT_STATEMENT_ITEM",
    .queryPath = "/api/queryWMSTransportStatement",
    .insertPath = "/api/insertWMSTransportStatement",
    .updatePath = "/api/updateWMSTransportStatement",
    .invalidPath = "/api/invalidWMSTransportStatement",
    .deleteItemPath = "/api/deleteWMSTransportStatementItem",
    .sourceKey = "wms_order_id",
    .itemQueryPath = "/api/queryWMSTransportStatementItem",
    .itemQueryType = "order",
    .statementIdKey = "wms_transport_statement_id",
    .pickerKind = kCmdOpenLogisticsFeeStatements,
    .documentEvent = "wms_order",
    .statementEvent = "wms_transport_statement",
    .newCaption = "新建物流对账单",
    .captionPrefix = "物流对账单",
    .buttonRights = "wms_transport_statement_",
    .headerUiTable = "ui_table_wms_transport_statement",
    .gridUiTable = "ui_table_wms_transport_statement_item",
    .gridColumns = kLogisticsColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "物流",
    .printSignName = "carrier_sign",
    .printSignCaption = "物流签章:",
    // Enter opens the stock-in or the stock-out editor by the line's order type.
    .documentEditor = nullptr,
    .documentWidth = 1300,
    .documentWidthLargeFont = 1300,
    .documentHeight = 780,
    .documentDepartment = false,
};

// The first two captions read on as one phrase, from start_date 至 stop_date. The carrier's name
// and phone are the same fields that the variant below names as its party and phone.
const StatementHeadingCell kLogisticsHeading[] = {
    {"start_date", "账单周期:", "string", 192, 0, kAlignLeft},
    {"stop_date", "至", "string", 192, 0, kAlignCenter},
    {"amount", "应收:", "money", 120, 0, kAlignRight},
    {"carrier_name", "物流名称:", "string", 0, 0, kAlignCenter},
    {"carrier_phone", "物流电话:", "string", 240, 0, kAlignRight},
    {"number", "对账单号:", "string", 240, 0, kAlignRight},
};

// The carrier keeps the caption of the form's layout.
const WarehouseStatementVariant kLogisticsVariant = {
    .partyField = "carrier_name",
    .phoneField = "carrier_phone",
    .partyCaption = nullptr,
    .phoneCaption = "电话:",
    .titleBoxCaption = "对账单打印标题为供应商名称",
    .counterpartPath = "/api/queryWMSOrderCarrierForTransportStatement",
    .minLabelWidth = 70,
    .noticeLine = true,
    .printHeading = kLogisticsHeading,
};

// The page keeps the transfer statement list's grid key, and with it the user's stored layout.
constexpr StatementListVariant kLogisticsPages[] = {
    {kCmdOpenLogisticsFeeStatements, "wms_transport_statement", "ui_table_transfer_order_statement_mg_table",
     "对账单列表:", nullptr},
};

// The list has no insert path of its own; the editor's type holds it. editorClass must be spelled
// exactly as the name the editor is registered under, or the list cannot open a statement.
const StatementListType kLogisticsList = {
    .className = "CRZFinanceWMSTransportFeeStatementMgSubDlg",
    .serverTable = "WMS_TRANSPORT_STATEMENT",
    .layoutUiTable = "ui_table_wms_transport_statement",
    .queryPath = "/api/queryWMSTransportStatement",
    .insertPath = nullptr,
    .invalidPath = "/api/invalidWMSTransportStatement",
    .deletePath = "/api/deleteWMSTransportStatement",
    .verifyPath = "/api/verifyWMSTransportStatement",
    .unverifyPath = "/api/unverifyWMSTransportStatement",
    .donePath = "/api/doneWMSTransportStatement",
    .undonePath = "/api/undoneWMSTransportStatement",
    .counterpartPath = "/api/queryWMSTransportStatementCarrier",
    .rightsStem = "wms_transport_statement",
    .departmentEvent = true,
    .statementEvent = "wms_transport_statement",
    .numberField = true,
    .departmentCombo = false,
    .editorClass = "CRZFinanceWMSTransportFeeStatementDlg",
    .editorWidth = 1200,
    .editorHeight = 700,
    .buttons = kStatementRoundButtons,
    .variants = kLogisticsPages,
    .numberCaption = nullptr,
    .queryButtonGap = 24,
    .editorDepartment = false,
};

} // namespace

// This and the two functions below return references to constants that live as long as the
// program, so a dialog may keep the reference without copying the table.
const StatementEditorType& LogisticsStatementType()
{
    return kLogisticsType;
}

const WarehouseStatementVariant& LogisticsStatementVariant()
{
    return kLogisticsVariant;
}

const StatementListType& LogisticsStatementList()
{
    return kLogisticsList;
}
