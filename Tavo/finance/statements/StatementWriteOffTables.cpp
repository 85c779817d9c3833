/*
 * Maps a statement table and a command mode to what a write-off needs: request paths, fee names,
 * amount fields with captions, and the party's field. Everything is looked up in constant arrays,
 * so no state changes between calls. A caller finds the table's row first, checks that the mode is
 * supported, gets the fee for the mode, and passes row, mode and fee on to get the amount fields.
 * The row's group decides which of three builders makes those fields.
 */
#include "Tavo/finance/statements/StatementWriteOffTables.h"

#include "Tavo/framework/dialog/Commands.h"

#include <iterator>
#include <string>

namespace
{

using G = StatementGroup;

// Tables that the write-off does not list (order statements, dispatch statements, the WMS
// purchase, sales and transport statements) are refused outright: borrowing another table's
// paths would book money against a different statement of the same id.
const StatementWriteOffTable kTables[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", "【客户对账】", "shipping_order_id", "/api/queryRZSOrderStatement",
     "/api/verificationRZSOrderStatement", "/api/insertRZSOrderVerification", "/api/closeRZSOrderStatement",
     "/api/uncloseRZSOrderStatement", G::Receivable},
    {"RZ_CUSTOMER_BILL", "【客户账单】", "charge_id", "/api/queryCustomerBill",
     "/api/verificationCustomerBill", "/api/verificationCustomerBill", "/api/closeCustomerBill",
     "/api/uncloseCustomerBill", G::Receivable},
    {"RZ_T_ORDER_STATEMENT", "【客户对账】", "order_id", "/api/queryRZTOrderStatement",
     "/api/verificationRZTOrderStatement", "/api/verificationRZTOrder", "/api/closeRZTOrderStatement",
     "/api/uncloseRZTOrderStatement", G::Receivable},
    {"RZ_TRANSFER_ORDER_STATEMENT", "【中转对账】", "transfer_order_id", "/api/queryRZTransferOrderStatement",
     "/api/verificationRZTransferOrderStatement", "/api/insertRZTransferOrderVerification",
     "/api/closeRZTransferOrderStatement", "/api/uncloseRZTransferOrderStatement", G::Payable},
    {"RZ_TRANSPORT_ORDER_STATEMENT", "【大车对账】", "transport_order_id",
     "/api/queryRZTransportOrderStatement", "/api/verificationRZTransportOrderStatement",
     "/api/insertRZTransportOrderVerification", "/api/closeRZTransportOrderStatement",
     "/api/uncloseRZTransportOrderStatement", G::Payable},
    {"RZ_DRAYAGE_ORDER_STATEMENT", "【短驳对账】", "drayage_order_id", "/api/queryRZDrayageOrderStatement",
     "/api/verificationRZDrayageOrderStatement", "/api/insertRZDrayageOrderVerification",
     "/api/closeRZDrayageOrderStatement", "/api/uncloseRZDrayageOrderStatement", G::Payable},
    {"RZ_DRAYAGE_STATEMENT", "【短驳对账】", "drayage_order_relate_goods_id",
     "/api/v1/queryRZDrayageStatement", "/api/v1/verificationRZDrayageStatement",
     "/api/v1/insertRZDrayageVerification", "/api/v1/closeRZDrayageStatement",
     "/api/v1/uncloseRZDrayageStatement", G::Payable},
    {"RZ_DISTRIBUTION_STATEMENT", "【分流对账】", "shipping_order_id", "/api/queryRZDistributionStatement",
     "/api/verificationRZDistributionStatement", "/api/insertRZDistributionVerification",
     "/api/closeRZDistributionStatement", "/api/uncloseRZDistributionStatement", G::Distribution},
    {"RZ_SUPPLIER_STATEMENT", "【供应商对账】", "order_expense_id", "/api/querySupplierStatement",
     "/api/verificationSupplierStatement", nullptr, "/api/closeSupplierStatement", nullptr, G::Payable},
    {"RZ_T_SUPPLIER_STATEMENT", "【供应商对账】", "order_expense_id", "/api/queryTSupplierStatement",
     "/api/verificationTSupplierStatement", nullptr, "/api/closeTSupplierStatement",
     "/api/uncloseTSupplierStatement", G::Payable},
    {"WMS_BILL", "【仓储账单】", "id", "/api/queryWMSBill", "/api/insertWMSBillVerification", nullptr,
     "/api/closeWMSBill", "/api/uncloseWMSBill", G::Receivable},
};

// Ties a command to the fee it writes off. A null supplierField means the general field name holds
// for RZ_T_SUPPLIER_STATEMENT as well.
struct FeeOfMode {
    int mode;
    const char* name;
    const char* field;
    const char* supplierField; // the field on RZ_T_SUPPLIER_STATEMENT, when it differs
};

// Searched from the top, first match wins. Taxes appear twice because two commands lead to the
// same fee.
const FeeOfMode kStatementFees[] = {
    {kCmdStatementBack, "返款", "back", nullptr},
    {kCmdStatementTaxes, "税费", "taxes", nullptr},
    {kCmdMenuStatementTaxes, "税费", "taxes", nullptr},
    {kCmdMenuStatementCollectFreight, "代收运费", "c_collect", "collect_freight"},
    {kCmdMenuStatementRebate, "回扣", "rebate", nullptr},
    {kCmdMenuStatementLoadingFee, "装车费", "loading_fee", nullptr},
    {kCmdMenuStatementForkliftFee, "叉车费", "forklift_fee", nullptr},
    {kCmdMenuStatementUnloadingFee, "卸货费", "unloading_fee", nullptr},
    {kCmdMenuWriteOffCollectionFee, "代收货款", "c_collection_fee", "collection_fee"},
    {kCmdMenuStatementWarehouseInFee, "进仓费", "warehouse_in_fee", nullptr},
    {kCmdMenuStatementOtherFee, "其他费", "other_fee", nullptr},
    {kCmdMenuStatementFreight, "运费", "freight", nullptr},
    {kCmdMenuStatementParkFee, "停车费", "park_fee", nullptr},
    {kCmdMenuStatementCustomsFee, "报关费", "customs_fee", nullptr},
};

struct DistributionFee {
    int mode;
    const char* field;
    const char* caption;
};

// Here the command fixes both the fee and its direction, so the payable and receivable sides of
// one fee are separate entries with their own field and caption.
const DistributionFee kStatementDistributionFees[] = {
    {kCmdMenuTotalDistributionPayable, "o_total_fee", "分流费应付:"},
    {kCmdMenuTotalDistributionReceivable, "c_total_fee", "分流费应收:"},
    {kCmdMenuTotalCollectPayable, "o_collect", "到付运费应付:"},
    {kCmdMenuTotalCollectionFeePayable, "o_collection_fee", "代收货款应付:"},
    {kCmdMenuTotalCollectionFeeReceivable, "c_collection_fee", "代收货款应收:"},
    {kCmdMenuTotalDamagePayable, "o_damaged_fee", "货损赔款应付:"},
    {kCmdMenuTotalDamageReceivable, "c_damaged_fee", "货损赔款应收:"},
    {kCmdMenuTotalCollectReceivable, "c_collect", "到付运费应收:"},
};

// Chooses its field names itself and does not use kStatementFees, so a field changed there does
// not change here. The collection fee, for instance, is "collection_fee" here but
// "c_collection_fee" in that table.
StatementAmountRow ReceivableRow(int mode)
{
    const char* fee = nullptr;
    if (mode == kCmdStatementTaxes || mode == kCmdMenuStatementTaxes)
        fee = "taxes";
    else if (mode == kCmdMenuStatementRebate)
        fee = "rebate";
    else if (mode == kCmdMenuWriteOffCollectionFee)
        fee = "collection_fee";
    // Any mode without a fee of its own works on the statement's whole receivable.
    if (fee == nullptr)
        return {"", "receivable", "应收金额:", "v_receivable", "应收已核:", "nv_receivable", "核销金额:"};
    // The related fields are made by prefix: "rebate" gives "v_rebate" and "nv_rebate".
    const CString field(fee);
    return {field, field, "应付金额:", "v_" + field, "应付已核:", "nv_" + field, "核销金额:"};
}

// The order of the tests matters: back, taxes and the two collect modes are settled before the
// drayage test, so on a drayage statement they keep their names without the "d_" prefix.
StatementAmountRow PayableRow(const StatementWriteOffTable& row, int mode, const StatementFee& fee)
{
    // The fee must come from StatementFeeOfMode for the same mode and table, since the field may
    // differ by table: collecting freight gives "v_collect_freight" on RZ_T_SUPPLIER_STATEMENT and
    // "v_c_collect" on the others.
    const CString field = fee.field;
    if (mode == kCmdStatementBack)
        return {"back", "back", "应返金额:", "v_back", "已核金额:", "nv_back", "核销金额:"};
    if (mode == kCmdStatementTaxes || mode == kCmdMenuStatementTaxes)
        return {"taxes", "taxes", "应收金额:", "v_taxes", "已核金额:", "nv_taxes", "核销金额:"};
    if (mode == kCmdMenuStatementCollectFreight || mode == kCmdMenuWriteOffCollectionFee)
        return {field, field, "应收金额:", "v_" + field, "已核金额:", "nv_" + field, "核销金额:"};
    // Drayage statements keep each fee as "d_" + field; the open part is always "nv_payable".
    if (std::string(row.table) == "RZ_DRAYAGE_STATEMENT")
        return {"d_" + field, "d_" + field, "应付金额:", "v_" + field,
                "已核金额:",  "nv_payable", "核销金额:"};
    // Other payable tables, RZ_DRAYAGE_ORDER_STATEMENT included, use the statement's whole payable
    // whatever the fee.
    return {"", "payable", "应付金额:", "v_payable", "已核金额:", "nv_payable", "核销金额:"};
}

StatementAmountRow DistributionRow(int mode)
{
    for (const DistributionFee& fee : kStatementDistributionFees) {
        if (fee.mode == mode) {
            const CString field(fee.field);
            // The third field has the prefix "n_", not "nv_" as in the other groups: "o_collect"
            // gives "v_o_collect" and "n_o_collect".
            return {field, field, fee.caption, "v_" + field, "已核金额:", "n_" + field, "核销金额"};
        }
    }
    // A mode that is not a distribution fee gets empty field names, with only two captions filled.
    return {"", "", "", "", "已核金额:", "", "核销金额"};
}

} // namespace

// The result points into the constant array, so it stays valid for the whole run and must not be
// freed. Null means the table has no write-off here.
const StatementWriteOffTable* FindStatementWriteOffTable(const CString& table)
{
    for (const StatementWriteOffTable& row : kTables) {
        if (table == row.table)
            return &row;
    }
    return nullptr;
}

int StatementWriteOffTableCount()
{
    return static_cast<int>(std::size(kTables));
}

// The index is not checked; it must be from 0 to StatementWriteOffTableCount() - 1.
const StatementWriteOffTable& StatementWriteOffTableAt(int index)
{
    return kTables[index];
}

// A null row is refused, so the result of FindStatementWriteOffTable can be passed in directly.
bool IsStatementModeSupported(const StatementWriteOffTable* row, int mode, bool byDocument)
{
    if (row == nullptr)
        return false;
    // A null path marks an operation the table does not offer. RZ_SUPPLIER_STATEMENT, for example,
    // can be closed but has no path to reopen it.
    if (byDocument && row->byDocumentPath == nullptr)
        return false;
    if (mode == kCmdUnclose && row->unclosePath == nullptr)
        return false;
    return true;
}

StatementFee StatementFeeOfMode(int mode, const CString& table)
{
    for (const FeeOfMode& fee : kStatementFees) {
        if (fee.mode != mode)
            continue;
        // Both conditions are needed: on the supplier table a fee without a special name, such as
        // "rebate", still uses the general field.
        const bool supplier = table == "RZ_T_SUPPLIER_STATEMENT" && fee.supplierField != nullptr;
        return {fee.name, supplier ? fee.supplierField : fee.field};
    }
    // An unlisted mode gets a general name and an empty field, so callers can tell it by the empty
    // field.
    return {"费用", ""};
}

StatementAmountRow StatementAmountRowOf(const StatementWriteOffTable& row, int mode, const StatementFee& fee)
{
    // Only the payable group reads the row and the fee; the other two depend on the mode alone.
    switch (row.group) {
    case G::Receivable:
        return ReceivableRow(mode);
    case G::Payable:
        return PayableRow(row, mode, fee);
    case G::Distribution:
        return DistributionRow(mode);
    }
    return {};
}

StatementPartyItem StatementPartyOf(const StatementWriteOffTable& row)
{
    // Copied into a string so that the comparisons below compare text and not pointers.
    const std::string table = row.table;
    // The group is tested before the table names, so each receivable table shows the customer.
    if (row.group == G::Receivable)
        return {"customer_name", "客户名称:"};
    if (table == "RZ_TRANSFER_ORDER_STATEMENT")
        return {"carrier_name", "供应商:"};
    if (table == "RZ_DISTRIBUTION_STATEMENT")
        return {"station_name", "网点名称:"};
    if (table == "RZ_SUPPLIER_STATEMENT" || table == "RZ_T_SUPPLIER_STATEMENT")
        return {"supplier_name", "供应商:"};
    // What remains are the transport and drayage statements. A new payable table also lands here,
    // with the driver's caption, unless it gets its own case above.
    return {"carrier_name", "司机:"};
}
