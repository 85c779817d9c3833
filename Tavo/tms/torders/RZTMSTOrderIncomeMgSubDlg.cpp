// The T-order income list: its def; the rest is the list base's.

#include "Tavo/tms/torders/RZTMSTOrderIncomeMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

BEGIN_MESSAGE_MAP(CRZTMSTOrderIncomeMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTOrderIncomeColumns[] = {"order_time",
                                                "order_number",
                                                "tos",
                                                "customer_name",
                                                "goods_name",
                                                "package_name",
                                                "piece",
                                                "weight",
                                                "volume",
                                                "model",
                                                "spec",
                                                "delivery_type",
                                                "consignee_name",
                                                "consignee_contact",
                                                "consignee_phone",
                                                "consignee_address",
                                                "consignor_contact",
                                                "consignor_phone",
                                                "consignor_address",
                                                "freight",
                                                "pickup_fee",
                                                "delivery_fee",
                                                "loading_fee",
                                                "package_fee",
                                                "upstairs_fee",
                                                "warehouse_in_fee",
                                                "agent_fee",
                                                "customs_fee",
                                                "manage_fee",
                                                "ferry_fee",
                                                "port_fee",
                                                "labor_fee",
                                                "storage_fee",
                                                "lift_fee",
                                                "point_fee",
                                                "terminal_fee",
                                                "lighterage",
                                                "check_fee",
                                                "sign_fee",
                                                "forklift_fee",
                                                "delay_fee",
                                                "fuel_fee",
                                                "bridge_fee",
                                                "driver_subsidy",
                                                "hotel_fee",
                                                "fixed_fee",
                                                "subsidy",
                                                "total_fee",
                                                "remark"};

const ApiPathDef kTOrderIncomePaths[] = {
    {kPathMainQuery, "/api/queryRZTOrder"},   {kPathInvalidate, "/api/invalidRZTOrder"},
    {kPathRestore, "/api/uninvalidRZTOrder"}, {kPathDelete, "/api/deleteRZTOrder"},
    {kPathVerify, "/api/verifyRZTOrder"},     {kPathUnverify, "/api/unverifyRZTOrder"},
};

const char* const kTOrderIncomeEvents[] = {"rz_t_order"};

// Without an import path the page offers export only, at the caption row's right end.
constexpr ListPageDef kTOrderIncomePage = TOrderMoneyListForm({
    .table = "RZ_T_ORDER",
    .mainList = CRZTMSTOrderIncomeMgSubDlg::kMainList,
    .uiTable = CRZTMSTOrderIncomeMgSubDlg::kLayout,
    .caption = "订单列表:",
    .profileSection = "/tms/t_order_income_mg",
    .paths = kTOrderIncomePaths,
    .events = kTOrderIncomeEvents,
    .columns = kTOrderIncomeColumns,
    .excel = {.kind = 1},
    .dateCaption = "下单日期从:",
    .queryType = "fee",
});

} // namespace

CRZTMSTOrderIncomeMgSubDlg::CRZTMSTOrderIncomeMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTOrderIncomePage)
{
    m_keyColumn = "order_number";
}
