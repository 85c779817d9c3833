#include "Tavo/finance/transport/TransportStatementFamily.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

constexpr const char* kTruckColumns[] = {
    "dispatch_time",
    "number",
    "driver_name",
    "driver_phone",
    "vehicle_number",
    "dispatch_station_name",
    "dest_station_name",
    "settlement_type",
    "total_fee",
    "v_amount",
    "c_amount",
    "r_amount",
    "prepay",
    "collect",
    "receipt_pay",
    "monthly",
    "card",
    "oil_card",
    "collect_card",
    "damaged_fee",
    "collection_fee",
    "increase_fee",
    "decrease_fee",
    "freight",
    "remark",
};

constexpr const char* kTransferColumns[] = {
    "dispatch_time", "number",       "carrier_name",    "goods_name",       "package_name",       "r_piece",
    "r_weight",      "r_volume",     "settlement_type", "total_fee",        "real_payable",       "v_amount",
    "c_amount",      "r_amount",     "prepay",          "collect",          "receipt_pay",        "monthly",
    "owed",          "card",         "oil_card",        "c_collection_fee", "v_c_collection_fee", "c_collect",
    "v_c_collect",   "increase_fee", "decrease_fee",    "remark",
};

// The heading row under the print title.
const StatementHeadingCell kTruckHeading[] = {
    {"start_date", "账单周期:", "string", 192, 0x280, kAlignLeft},
    {"stop_date", "至", "string", 192, 0x280, kAlignLeft},
    {"amount", "应付:", "money", 120, 0x280, kAlignRight},
    {"carrier_name", "司机名称:", "string", 0, 0, kAlignCenter},
    {"carrier_phone", "司机电话:", "string", 240, 0x200, kAlignRight},
    {"number", "单号:", "string", 240, 0x200, kAlignRight}};

const StatementEditorType kTruckType = {
    .className = "CRZFinanceTransportOrderStatementDlg",
    .title = "大车对账单",
    .printType = "transport_order_statement",
    .headerTable = "RZ_TRANSPORT_ORDER_STATEMENT",
    .itemTable = "RZ_TRANSPORT_ORDER_STATEMENT_ITEM",
    .queryPath = "/api/queryRZTransportOrderStatement",
    .insertPath = "/api/insertRZTransportOrderStatement",
    .updatePath = "/api/updateRZTransportOrderStatement",
    .invalidPath = "/api/invalidRZTransportOrderStatement",
    .deleteItemPath = "/api/deleteRZTransportOrderStatementItem",
    .sourceKey = "transport_order_id",
    .itemQueryPath = "/api/queryRZTransportOrderStatementItem",
    .itemQueryType = "t_order|fee|finance",
    .statementIdKey = "transport_order_statement_id",
    .pickerKind = kCmdPickTransportOrders,
    .documentEvent = "rz_transport_order",
    .statementEvent = "rz_transport_order_statement",
    .newCaption = "新建大车对账单",
    .captionPrefix = "大车对账单",
    // The waybill statement's keys, as the editor has always checked them.
    .buttonRights = "rz_s_order_statement_",
    .headerUiTable = "ui_table_rz_transport_order_statement",
    .gridUiTable = "ui_table_rz_transport_order_statement_item",
    .gridColumns = kTruckColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "大车",
    .printSignName = "customer_sign",
    .printSignCaption = "客户签章:",
    .documentEditor = "CRZTMSTransportOrderDlg",
    .documentWidth = 1400,
    .documentWidthLargeFont = 1500,
    .documentHeight = 800,
    .documentDepartment = false,
    .printHeading = kTruckHeading,
};

// The heading row under the print title.
const StatementHeadingCell kTransferHeading[] = {
    {"statement_start_date", "账单周期:", "string", 192, 0x280, kAlignLeft},
    {"statement_date", "至", "string", 192, 0x280, kAlignLeft},
    {"payable", "应付:", "money", 120, 0x280, kAlignLeft},
    {"carrier_name", "供应商名称:", "string", 0, 0x280, kAlignLeft},
    {"carrier_phone", "供应商电话:", "string", 240, 0x280, kAlignLeft},
    {"number", "对账单号:", "string", 240, 0x280, kAlignLeft}};

const StatementEditorType kTransferType = {
    .className = "CRZFinanceTransferOrderStatementDlg",
    .title = "中转对账单",
    .printType = "transfer_order_statement",
    .headerTable = "RZ_TRANSFER_ORDER_STATEMENT",
    .itemTable = "RZ_TRANSFER_ORDER_STATEMENT_ITEM",
    .queryPath = "/api/queryRZTransferOrderStatement",
    .insertPath = "/api/insertRZTransferOrderStatement",
    .updatePath = "/api/updateRZTransferOrderStatement",
    .invalidPath = "/api/invalidRZTransferOrderStatement",
    .deleteItemPath = "/api/deleteRZTransferOrderStatementItem",
    .sourceKey = "transfer_order_id",
    .itemQueryPath = "/api/queryRZTransferOrderStatementItem",
    .itemQueryType = "ts_order|fee|finance",
    .statementIdKey = "transfer_order_statement_id",
    .pickerKind = kCmdPickTransferOrders,
    .documentEvent = "rz_transfer_order",
    .statementEvent = "rz_transfer_order_statement",
    .newCaption = "新建供应商对账单",
    .captionPrefix = "供应商对账单",
    .buttonRights = "rz_transfer_order_statement_",
    .headerUiTable = "ui_table_rz_transfer_order_statement",
    .gridUiTable = "ui_table_rz_transfer_order",
    .gridColumns = kTransferColumns,
    .pageWidth = 2970,
    .pageHeight = 2100,
    .printWord = "供应商",
    .printSignName = "carrier_sign",
    .printSignCaption = "供应商签章:",
    .documentEditor = "CRZTMSTransferOrderDlg",
    .documentWidth = 1000,
    .documentWidthLargeFont = 1000,
    .documentHeight = 720,
    .documentDepartment = true,
    .printHeading = kTransferHeading,
};

constexpr StatementListButton kTransferButtons[] = {
    {kCmdNew, "新建", "_new"},
    {kCmdBatchCreate, "批创建", "_new"},
    {kCmdView, "查看", nullptr},
    {kCmdInvalidate, "作废", "_invalid"},
    {kCmdVerify, "审核", "_verify"},
    {kCmdUnverify, "取消审核", "_unverify"},
    {kCmdDone, "已对", "_done"},
    {kCmdUndone, "取消已对", "_undone"},
    {kCmdWriteOff, "核销", "_verification"},
    {kCmdClose, "结清", "_close"},
    {kCmdUnclose, "取消结清", "_unclose"},
};

constexpr StatementListVariant kTruckPages[] = {
    {252, "rz_transport_order_statement_mg", "ui_table_transport_order_statement_mg_table",
     "对账单列表:", nullptr},
};

constexpr StatementListVariant kTransferPages[] = {
    {192, "rz_transfer_order_out_statement_mg", "rz_transfer_order_out_statement_table",
     "外包记录:", "outsource"},
    {193, "rz_transfer_order_self_statement_mg", "rz_transfer_order_self_statement_table",
     "自营记录:", "self"},
    {253, "rz_transfer_order_statement_mg", "ui_table_transfer_order_statement_mg_table",
     "对账单列表:", nullptr},
};

const StatementListType kTruckList = {
    "CRZFinanceTransportOrderStatementMgSubDlg",
    "RZ_TRANSPORT_ORDER_STATEMENT",
    "ui_table_rz_transport_order_statement",
    "/api/queryRZTransportOrderStatement",
    nullptr,
    "/api/invalidRZTransportOrderStatement",
    "/api/deleteRZTransportOrderStatement",
    "/api/verifyRZTransportOrderStatement",
    "/api/unverifyRZTransportOrderStatement",
    "/api/doneRZTransportOrderStatement",
    "/api/undoneRZTransportOrderStatement",
    "/api/queryRZCarrier",
    "rz_transport_order_statement",
    false,
    "rz_transport_order_statement",
    true,
    false,
    "CRZFinanceTransportOrderStatementDlg",
    1200,
    700,
    kStatementRoundButtons,
    kTruckPages,
};

const StatementListType kTransferList = {
    "CRZFinanceTransferOrderStatementMgSubDlg",
    "RZ_TRANSFER_ORDER_STATEMENT",
    "ui_table_rz_transfer_order_statement",
    "/api/queryRZTransferOrderStatement",
    "/api/insertRZTransferOrderStatement",
    "/api/invalidRZTransferOrderStatement",
    "/api/deleteRZTransferOrderStatement",
    "/api/verifyRZTransferOrderStatement",
    "/api/unverifyRZTransferOrderStatement",
    "/api/doneRZTransferOrderStatement",
    "/api/undoneRZTransferOrderStatement",
    "/api/queryRZCarrier",
    "rz_transfer_order_statement",
    true,
    "rz_transfer_order_statement",
    false,
    true,
    "CRZFinanceTransferOrderStatementDlg",
    1200,
    700,
    kTransferButtons,
    kTransferPages,
};

} // namespace

const StatementEditorType& TruckStatementType()
{
    return kTruckType;
}

const StatementEditorType& TransferStatementType()
{
    return kTransferType;
}

const StatementListType& TruckStatementList()
{
    return kTruckList;
}

const StatementListType& TransferStatementList()
{
    return kTransferList;
}

const StatementListVariant& StatementListVariantOf(const StatementListType& list, int pageId)
{
    for (const StatementListVariant& variant : list.variants) {
        if (variant.pageId == pageId)
            return variant;
    }
    return list.variants.back();
}
