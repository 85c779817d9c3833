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
        {{kCmdNew, "新建", "rz_s_order_statement_new"},
         {kCmdBatchCreate, "批创建", "rz_s_order_statement_new"},
         {kCmdView, "查看", nullptr},
         {kCmdInvalidate, "作废", "rz_s_order_statement_invalid"},
         {kCmdDelete, "删除", "rz_s_order_statement_delete"},
         {kCmdVerify, "审核", "rz_s_order_statement_verify"},
         {kCmdUnverify, "取消审核", "rz_s_order_statement_unverify"},
         {kCmdDone, "已对", "rz_s_order_statement_done"},
         {kCmdUndone, "取消已对", "rz_s_order_statement_undone"},
         {kCmdWriteOff, "核销", "rz_s_order_statement_verification"},
         {kCmdClose, "结清", "rz_s_order_statement_close"},
         {kCmdUnclose, "取消结清", "rz_s_order_statement_unclose"},
         {kCmdAddInvoice, "开票", "rz_invoice_new"},
         {kCmdInvoiceRecords, "发票记录", "rz_invoice_mg"}}};
    return design;
}

} // namespace

CRZFinanceShippingOrderStatementMgSubDlg::CRZFinanceShippingOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceOrderStatementSubDlg(pParentWnd)
{
    m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
    m_mainListName = kMainList;
    m_stateField = "statement_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderStatement";
    m_apiPaths[kPathInsert] = "/api/insertRZSOrderStatement";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrderStatement";
    m_apiPaths[kPathDelete] = "/api/deleteRZSOrderStatement";
    m_apiPaths[kPathVerify] = "/api/verifyRZSOrderStatement";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZSOrderStatement";
    m_apiPaths[kPathDone] = "/api/doneRZSOrderStatement";
    m_apiPaths[kPathUndone] = "/api/undoneRZSOrderStatement";
    m_apiPaths[kPathCustomerLookup] = "/api/queryRZShippingOrderStatementCustomer";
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
