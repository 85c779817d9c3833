/*
 * Describes the receivable side of the shared order fee page as one constant, with its service
 * paths, list names, rights and column order, and hands it to the base class, which supplies the
 * behaviour.
 */
#include "Tavo/wms/fees/orderfees/RZWMSOrderChargeListSubDlg.h"

namespace
{

constexpr const char* kChargeColumns[] = {
    "charge_no",   "billing_date", "fee_code",    "fee_name",  "is_verified", "is_manual",
    "qty",         "rate",         "base_charge", "surcharge", "cash",        "total_fee",
    "v_total_fee", "payment_type", "receipt_no",  "currency",  "charge_uom",  "remark"};

// The values match the fields of WmsOrderFeeGridKind by position, so neighbours of the same type
// can be swapped without a compile error.
constexpr WmsOrderFeeGridKind kChargeGrid = {
    "CHARGE_LIST",
    "charge_status",
    "/api/queryCharge",
    "/api/verifyCharge",
    "/api/unverifyCharge",
    "/api/invalidCharge",
    "wms_order_in_charge_list",
    "wms_sorting_charge_list",
    "wms_order_out_charge_list",
    "ui_charge_list",
    "应收费用表：",
    "charge_list",
    "charge_verify",
    "charge_unverify",
    "charge_invalid",
    true,
    false,
    kChargeColumns,
};

} // namespace

CRZWMSOrderChargeListSubDlg::CRZWMSOrderChargeListSubDlg(CWnd* pParentWnd)
    : CRZWMSOrderFeeListSubDlg(pParentWnd, kChargeGrid)
{
}
