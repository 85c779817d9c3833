#include "Tavo/finance/transport/TransportStatementFamily.h"

namespace
{

constexpr const char* kTruckColumns[] = {
    "dispatch_time", "number",      "driver_name", "driver_phone",  "vehicle_number", "dispatch_station_name",
    "dest_station_name", "settlement_type", "total_fee", "v_amount", "c_amount",     "r_amount",
    "prepay",        "collect",     "receipt_pay", "monthly",       "card",           "oil_card",
    "collect_card",  "damaged_fee", "collection_fee", "increase_fee", "decrease_fee", "freight",
    "remark",
};

constexpr const char* kTransferColumns[] = {
    "dispatch_time", "number",   "carrier_name",     "goods_name",         "package_name", "r_piece",
    "r_weight",      "r_volume", "settlement_type",  "total_fee",          "real_payable", "v_amount",
    "c_amount",      "r_amount", "prepay",           "collect",            "receipt_pay",  "monthly",
    "owed",          "card",     "oil_card",         "c_collection_fee",   "v_c_collection_fee",
    "c_collect",     "v_c_collect", "increase_fee",  "decrease_fee",       "remark",
};

const StatementEditorType kTruckType = {
    "CRZFinanceTransportOrderStatementDlg",
    "大车对账单",
    "transport_order_statement",
    "RZ_TRANSPORT_ORDER_STATEMENT",
    "RZ_TRANSPORT_ORDER_STATEMENT_ITEM",
    "/api/queryRZTransportOrderStatement",
    "/api/insertRZTransportOrderStatement",
    "/api/updateRZTransportOrderStatement",
    "/api/invalidRZTransportOrderStatement",
    "/api/deleteRZTransportOrderStatementItem",
    "transport_order_id",
    "/api/queryRZTransportOrderStatementItem",
    "t_order|fee|finance",
    "transport_order_statement_id",
    1821,
    "rz_transport_order",
    "rz_transport_order_statement",
    "新建大车对账单",
    "大车对账单",
    // The waybill statement's keys, as the editor has always checked them.
    "rz_s_order_statement_",
    "ui_table_rz_transport_order_statement",
    "ui_table_rz_transport_order_statement_item",
    kTruckColumns,
    2800,
    2100,
    "大车",
    "customer_sign",
    "客户签章:",
    "CRZTMSTransportOrderDlg",
    1400,
    1500,
    800,
    false,
};

const StatementEditorType kTransferType = {
    "CRZFinanceTransferOrderStatementDlg",
    "中转对账单",
    "transfer_order_statement",
    "RZ_TRANSFER_ORDER_STATEMENT",
    "RZ_TRANSFER_ORDER_STATEMENT_ITEM",
    "/api/queryRZTransferOrderStatement",
    "/api/insertRZTransferOrderStatement",
    "/api/updateRZTransferOrderStatement",
    "/api/invalidRZTransferOrderStatement",
    "/api/deleteRZTransferOrderStatementItem",
    "transfer_order_id",
    "/api/queryRZTransferOrderStatementItem",
    "ts_order|fee|finance",
    "transfer_order_statement_id",
    1822,
    "rz_transfer_order",
    "rz_transfer_order_statement",
    "新建供应商对账单",
    "供应商对账单",
    "rz_transfer_order_statement_",
    "ui_table_rz_transfer_order_statement",
    "ui_table_rz_transfer_order",
    kTransferColumns,
    2970,
    2100,
    "供应商",
    "carrier_sign",
    "供应商签章:",
    "CRZTMSTransferOrderDlg",
    1000,
    1000,
    720,
    true,
};

constexpr StatementListButton kTruckButtons[] = {
    {kCmdNew, "新建", "_new"},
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
    {252, "rz_transport_order_statement_mg", "ui_table_transport_order_statement_mg_table", "对账单列表:", nullptr},
};

constexpr StatementListVariant kTransferPages[] = {
    {192, "rz_transfer_order_out_statement_mg", "rz_transfer_order_out_statement_table", "外包记录:", "outsource"},
    {193, "rz_transfer_order_self_statement_mg", "rz_transfer_order_self_statement_table", "自营记录:", "self"},
    {253, "rz_transfer_order_statement_mg", "ui_table_transfer_order_statement_mg_table", "对账单列表:", nullptr},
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
    kTruckButtons,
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
