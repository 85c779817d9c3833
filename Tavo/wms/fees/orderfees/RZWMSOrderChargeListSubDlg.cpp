#include "Tavo/wms/fees/orderfees/RZWMSOrderChargeListSubDlg.h"

namespace
{

constexpr WmsOrderFeeGridKind kChargeGrid = {
    "CHARGE_LIST",          "charge_status",           "/api/queryCharge",        "/api/verifyCharge",
    "/api/unverifyCharge",  "/api/invalidCharge",      "wms_order_in_charge_list", "wms_sorting_charge_list",
    "wms_order_out_charge_list", "ui_charge_list",     "应收费用表：",             "charge_list",
    "charge_verify",        "charge_unverify",         "charge_invalid",          true,
    false,
};

} // namespace

CRZWMSOrderChargeListSubDlg::CRZWMSOrderChargeListSubDlg(CWnd* pParentWnd)
    : CRZWMSOrderFeeListSubDlg(pParentWnd, kChargeGrid)
{
}
