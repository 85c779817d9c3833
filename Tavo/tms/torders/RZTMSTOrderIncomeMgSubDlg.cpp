// The T-order income list: configuration, query bar and default columns; the rest is the list
// base's.

#include "Tavo/tms/torders/RZTMSTOrderIncomeMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

BEGIN_MESSAGE_MAP(CRZTMSTOrderIncomeMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kIncomeColumns[] = {
    "order_time",        "order_number",     "tos",             "customer_name",    "goods_name",
    "package_name",      "piece",            "weight",          "volume",           "model",
    "spec",              "delivery_type",    "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "freight",
    "pickup_fee",        "delivery_fee",     "loading_fee",     "package_fee",      "upstairs_fee",
    "warehouse_in_fee",  "agent_fee",        "customs_fee",     "manage_fee",       "ferry_fee",
    "port_fee",          "labor_fee",        "storage_fee",     "lift_fee",         "point_fee",
    "terminal_fee",      "lighterage",       "check_fee",       "sign_fee",         "forklift_fee",
    "delay_fee",         "fuel_fee",         "bridge_fee",      "driver_subsidy",   "hotel_fee",
    "fixed_fee",         "subsidy",          "total_fee",       "remark"};

} // namespace

CRZTMSTOrderIncomeMgSubDlg::CRZTMSTOrderIncomeMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_T_ORDER";
    m_mainListName = kMainList;
    m_stateField = "tos";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTOrder";
    m_apiPaths[kPathRestore] = "/api/uninvalidRZTOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZTOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZTOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZTOrder";
    m_profileSection = "/tms/t_order_income_mg";
    m_keyColumn = "order_number";
    m_queryType = "fee";
    m_pagingMode = 1;
}

BOOL CRZTMSTOrderIncomeMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_t_order", GetDialogId());
    QueryCustomerNameCondition();
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    RecalcLayout();
    return TRUE;
}

void CRZTMSTOrderIncomeMgSubDlg::OnLayout()
{
    CControlItem* list = PlaceTOrderMoneyList(*this, {kMainList, "RZ_T_ORDER", kLayout, "订单列表:", "下单日期从:"});
    // Without an import path the page offers export only, at the caption row's right end.
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTOrderIncomeMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kIncomeColumns)
        (void)AddTableItem(list, layout, name);
}
