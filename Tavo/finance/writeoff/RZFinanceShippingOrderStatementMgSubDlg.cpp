#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementMgSubDlg.h"

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr const char* kWaybillStatementLayout = "ui_table_rz_shipping_order_statement";

const char* const kWaybillStatementColumns[] = {
    "begin_end_date", "statement_start_date", "statement_date", "number", "department_name", "statement_state",
    "customer_name", "customer_phone", "total_orders", "receivable", "v_receivable", "collect_fee", "back",
    "taxes", "v_taxes", "deposit", "v_deposit", "prepay", "owed", "receipt_pay", "collect", "monthly", "card",
    "oil_card", "increase_fee", "v_collect_fee", "rebate", "v_rebate", "collection_fee", "decrease_fee",
    "pay_limit_date", "bad_debt", "verifier", "is_closed", "closed_name", "closed_date", "closed_remark",
    "tax_rate", "tax_value", "is_taxes_closed", "taxes_closed_name", "taxes_closed_date",
    "taxes_closed_remark", "sub_rebate", "remark", "op_name", "op", "created_time"};

const CustomerStatementPageDesign& WaybillStatementDesign()
{
    static const CustomerStatementPageDesign design{
        kWaybillStatementLayout,
        "对账单列表:",
        0x20001130,
        false,
        "name",
        0x1008,
        0x800000,
        true,
        {{1900, "新建", "rz_s_order_statement_new"},
         {1545, "批创建", "rz_s_order_statement_new"},
         {1944, "查看", nullptr},
         {1450, "作废", "rz_s_order_statement_invalid"},
         {1903, "删除", "rz_s_order_statement_delete"},
         {1548, "审核", "rz_s_order_statement_verify"},
         {1544, "取消审核", "rz_s_order_statement_unverify"},
         {1357, "已对", "rz_s_order_statement_done"},
         {1358, "取消已对", "rz_s_order_statement_undone"},
         {1501, "核销", "rz_s_order_statement_verification"},
         {1455, "结清", "rz_s_order_statement_close"},
         {1506, "取消结清", "rz_s_order_statement_unclose"},
         {1592, "开票", "rz_invoice_new"},
         {1809, "发票记录", "rz_invoice_mg"}}};
    return design;
}

} // namespace

CRZFinanceShippingOrderStatementMgSubDlg::CRZFinanceShippingOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceOrderStatementSubDlg(pParentWnd)
{
    m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
    m_mainListName = kMainList;
    m_stateField = "statement_state";
    m_apiPaths[0] = "/api/queryRZSOrderStatement";
    m_apiPaths[2] = "/api/insertRZSOrderStatement";
    m_apiPaths[5] = "/api/invalidRZSOrderStatement";
    m_apiPaths[9] = "/api/deleteRZSOrderStatement";
    m_apiPaths[10] = "/api/verifyRZSOrderStatement";
    m_apiPaths[11] = "/api/unverifyRZSOrderStatement";
    m_apiPaths[12] = "/api/doneRZSOrderStatement";
    m_apiPaths[13] = "/api/undoneRZSOrderStatement";
    m_apiPaths[27] = "/api/queryRZShippingOrderStatementCustomer";
    m_closeRights[0] = "rz_s_order_statement_close";
    m_closeRights[1] = "rz_s_order_statement_unclose";
}

BOOL CRZFinanceShippingOrderStatementMgSubDlg::OnInitDialog()
{
    CRZFinanceOrderStatementSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order_statement", GetDialogId());
    QueryCustomerNameCondition();
    return TRUE;
}

void CRZFinanceShippingOrderStatementMgSubDlg::OnLayout()
{
    LayoutCustomerStatementPage(*this, WaybillStatementDesign());
    CRZFinanceOrderStatementSubDlg::OnLayout();
}

void CRZFinanceShippingOrderStatementMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable(kWaybillStatementLayout);
    if (list == nullptr || table == nullptr)
        return;
    for (const char* name : kWaybillStatementColumns)
        (void)AddTableItem(list, table, name);
}

void CRZFinanceShippingOrderStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1) {
        OpenShippingOrderStatementDlg(1, CString());
        return;
    }
    const CControlItem* list = FindItem(kMainList);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(const_cast<CControlItem*>(list)) : nullptr;
    if (row != nullptr)
        OpenShippingOrderStatementDlg(3, row->GetValue("id"));
}
