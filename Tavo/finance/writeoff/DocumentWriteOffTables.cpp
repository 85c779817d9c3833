/*
 * Answers, for the single-document write-off, what depends on the document's table, from one
 * static array plus two functions for the answers that need more than the name.
 * FindDocumentWriteOffTable hands out a pointer into the array, and DocumentWriteOffEvent goes
 * through it. DocumentCounterpartOf matches names by itself and does not read the array, so a
 * table added to the rows needs a branch there too, or its documents get an empty counterpart. No
 * state is kept between calls.
 */
#include "Tavo/finance/writeoff/DocumentWriteOffTables.h"

#include <string>

namespace
{

// Rows are filled by position in the member order of the struct, and as every member is a const
// char*, two swapped strings still compile. RZ_EXPENSE and DISPATCH_EXPENSE carry null verify and
// unverify paths, so a user of the row must test them first. The receipt row shares title, right
// and paths with RZ_SHIPPING_ORDER and differs in layout and in having no event.
const DocumentWriteOffTable kDocumentTables[] = {
    {"RZ_SHIPPING_ORDER", "【托运单】", "rz_shipping_order_close", "ui_table_rz_shipping_order",
     "/api/queryRZSOrder", "/api/closeRZSOrder", "/api/uncloseRZSOrder", "/api/verifyRZSOrder",
     "/api/unverifyRZSOrder", "/api/insertRZSOrderVerification", "number", "单号:", "accept_date",
     "受理日期:", "rz_shipping_order"},
    {"RZ_SHIPPING_ORDER_RECEIPT", "【托运单】", "rz_shipping_order_close",
     "ui_table_rz_shipping_order_receipt", "/api/queryRZSOrder", "/api/closeRZSOrder", "/api/uncloseRZSOrder",
     "/api/verifyRZSOrder", "/api/unverifyRZSOrder", "/api/insertRZSOrderVerification", "number",
     "单号:", "accept_date", "受理日期:", nullptr},
    {"RZ_TRANSPORT_ORDER", "【运输单】", "rz_transport_order_close", "ui_table_rz_transport_order",
     "/api/queryRZTransportOrder", "/api/closeRZTransportOrder", "/api/uncloseRZTransportOrder",
     "/api/verifyRZTransportOrder", "/api/unverifyRZTransportOrder",
     "/api/insertRZTransportOrderVerification", "number", "单号:", "dispatch_time",
     "派车时间:", "rz_transport_order"},
    {"RZ_TRANSFER_ORDER", "【中转单】", "rz_transfer_order_close", "ui_table_rz_transfer_order",
     "/api/queryRZTransferOrder", "/api/closeRZTransferOrder", "/api/uncloseRZTransferOrder",
     "/api/verifyRZTransferOrder", "/api/unverifyRZTransferOrder", "/api/insertRZTransferOrderVerification",
     "number", "单号:", "dispatch_time", "派车时间:", "rz_transfer_order"},
    {"RZ_DRAYAGE_ORDER", "【短驳单】", "rz_drayage_order_close", "ui_table_rz_drayage_order",
     "/api/queryRZDrayageOrder", "/api/closeRZDrayageOrder", "/api/uncloseRZDrayageOrder",
     "/api/verifyRZDrayageOrder", "/api/unverifyRZDrayageOrder", "/api/insertRZDrayageOrderVerification",
     "number", "单号:", "dispatch_time", "派车时间:", "rz_drayage_order"},
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "【短驳单】", "v1_drayage_close", "ui_table_drayage_order_relate_goods",
     "/api/v1/queryRZDrayage", "/api/v1/closeRZDrayage", "/api/v1/uncloseRZDrayage",
     "/api/v1/verifyRZDrayage", "/api/v1/unverifyRZDrayage", "/api/v1/insertRZDrayageVerification", "number",
     "运单单号:", "dispatch_time", "派车时间:", "rz_drayage_order_relate_goods"},
    {"RZ_DISTRIBUTION_FEE", "【分流】", "rz_distribution_close", "ui_table_rz_distribution_fee",
     "/api/queryRZDistributionFinance", "/api/closeRZDistribution", "/api/uncloseRZDistribution",
     "/api/verifyRZDistribution", "/api/unverifyRZDistribution", "/api/insertRZDistributionVerification",
     "number", "单号:", "accept_date", "受理日期:", "rz_distribution_fee"},
    // One close right per table, under the name the menus use.
    {"DISPATCH", "【派车单】", "dispatch_close", "ui_table_fleet_dispatch", "/api/queryDispatch",
     "/api/closeDispatch", "/api/uncloseDispatch", "/api/verifyDispatch", "/api/unverifyDispatch",
     "/api/insertDispatchVerification", "number", "单号:", "dispatch_time", "派车时间:", "dispatch"},
    {"WMS_ORDER", "【进出库费】", "wms_order_close", "ui_table_wms_order", "/api/v1/wms/order/query",
     "/api/v1/wms/order/close", "/api/v1/wms/order/unclose", "/api/v1/wms/order/verify",
     "/api/v1/wms/order/unverify", "/api/v1/wms/order/verification", "number", "单号:", "making_time",
     "制单日期:", "wms_order"},
    {"RZ_T_ORDER", "【订单】", "t_order_close", "ui_table_rz_t_order", "/api/queryRZTOrder",
     "/api/closeRZTOrder", "/api/uncloseRZTOrder", "/api/verifyRZTOrder", "/api/unverifyRZTOrder",
     "/api/verificationRZTOrder", "order_number", "单号:", "order_time", "下单日期:", "rz_t_order"},
    {"RZ_T_ORDER_EXPENSE", "【订单支出】", "rz_t_order_expense_close", "ui_table_rz_t_order_expense",
     "/api/queryRZTOrderExpense", "/api/closeRZTOrderExpense", "/api/uncloseRZTOrderExpense",
     "/api/verifyRZTOrderExpense", "/api/unverifyRZTOrderExpense", "/api/verificationRZTOrderExpense",
     "carrier_number", "承运商单号:", "incurred_date", "发生日期:", "rz_t_order_expense"},
    {"RZ_TRANSPORT_EXPENSE", "【报销支出】", "transport_expense_close", "ui_table_rz_transport_expense",
     "/api/queryTransportExpense", "/api/closeTransportExpense", "/api/uncloseTransportExpense",
     "/api/verifyTransportExpense", "/api/unverifyTransportExpense", "/api/verificationTransportExpense",
     "t_number", "单号:", "s_date", "报销日期:", "rz_transport_expense"},
    {"RZ_EXPENSE", "【报销支出】", "expense_close", "ui_table_rz_expense", "/api/v1/queryExpense",
     "/api/v1/closeExpense", "/api/v1/uncloseExpense", nullptr, nullptr, "/api/v1/verificationExpense",
     "number", "单号:", "s_date", "报销日期:", "rz_expense"},
    {"DISPATCH_EXPENSE", "【报销支出】", "fleet_expense_close", "ui_table_dispatch_expense",
     "/api/queryExpense", "/api/closeExpense", "/api/uncloseExpense", nullptr, nullptr,
     "/api/verificationExpense", "o_number", "单号:", "op_date", "报销日期:", nullptr},
};

} // namespace

// Scans in row order and returns the first match, so a table name must appear once. The row lives
// in static storage: the pointer stays valid for the whole run and is not to be freed.
const DocumentWriteOffTable* FindDocumentWriteOffTable(const CString& table)
{
    // Taken by reference because the address of the element is returned; a copy would be gone
    // after the loop.
    for (const DocumentWriteOffTable& row : kDocumentTables) {
        if (table == row.table)
            return &row;
    }
    return nullptr;
}

// The table name decides first. The fee kind matters only for DISPATCH and WMS_ORDER, and dcMode
// only for RZ_DISTRIBUTION_FEE.
DocumentCounterpart DocumentCounterpartOf(const CString& table, const CString& feeKind, bool dcMode)
{
    const std::string name = table.str();
    if (name == "RZ_SHIPPING_ORDER" || name == "RZ_SHIPPING_ORDER_RECEIPT")
        return {"consignor_name", "发货单位:"};
    if (name == "RZ_DISTRIBUTION_FEE")
        return {dcMode ? "dispatch_station_name" : "dest_station_name", "对方网点:"};
    if (name == "RZ_TRANSPORT_ORDER" || name == "RZ_DRAYAGE_ORDER" || name == "RZ_DRAYAGE_ORDER_RELATE_GOODS")
        return {"driver_name", "司机:"};
    if (name == "RZ_TRANSFER_ORDER")
        return {"carrier_name", "供应商:"};
    if (name == "DISPATCH") {
        // A prefix test: rfind from position 0 can match only at the start. "r_total_fee" gives
        // the driver, while "total_r_fee" or an empty kind gives the consignor.
        if (feeKind.str().rfind("r_", 0) == 0)
            return {"driver_name", "司机:"};
        return {"consignor_name", "发货单位:"};
    }
    if (name == "WMS_ORDER") {
        // Compares the whole kind, not the prefix as for DISPATCH, so another kind starting with
        // "r_" still gets the customer.
        if (feeKind == "r_total_fee")
            return {"carrier_name", "承运商:"};
        return {"customer_name", "客户名称:"};
    }
    if (name == "RZ_T_ORDER")
        return {"customer_name", "客户名称:"};
    if (name == "RZ_T_ORDER_EXPENSE")
        return {"supplier", "供应商:"};
    if (name == "RZ_TRANSPORT_EXPENSE" || name == "DISPATCH_EXPENSE")
        return {"claimant", "报销人:"};
    // Same caption as the two expense tables above, but this table keeps the name in a different
    // field.
    if (name == "RZ_EXPENSE")
        return {"person", "报销人:"};
    // A table without a branch yields an empty field and caption, not an error.
    return {};
}

CString DocumentWriteOffEvent(const CString& table, bool dcMode)
{
    // Tested before the lookup, because the row itself would answer "rz_transport_order" whatever
    // the flag.
    if (dcMode && table == "RZ_TRANSPORT_ORDER")
        return "rz_dest_transport_order";
    const DocumentWriteOffTable* row = FindDocumentWriteOffTable(table);
    // An unknown table and a known one with a null event both end as an empty string; the null is
    // caught before a CString is built from it.
    return row != nullptr && row->event != nullptr ? CString(row->event) : CString();
}
