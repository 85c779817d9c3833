#include "Tavo/finance/statements/RZFinanceOrderStatementMgSubDlg.h"

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <memory>

namespace
{

const CustomerStatementPageDesign& OrderStatementDesign()
{
    static const CustomerStatementPageDesign design{
        "ui_table_rz_order_statement",
        "对账单列表:",
        0x20001030,
        true,
        "customer_name",
        0x1001,
        0,
        false,
        {{1900, "新建", "rz_order_statement_new"},
         {1944, "查看", nullptr},
         {1450, "作废", "rz_order_statement_invalid"},
         {1903, "删除", "rz_order_statement_delete"},
         {1548, "审核", "rz_order_statement_verify"},
         {1544, "取消审核", "rz_order_statement_unverify"},
         {1357, "已对", "rz_order_statement_done"},
         {1358, "取消已对", "rz_order_statement_undone"},
         {1501, "核销", "rz_order_statement_verification"},
         {1455, "结清", "rz_order_statement_close"},
         {1506, "取消结清", "rz_order_statement_unclose"}}};
    return design;
}

} // namespace

CRZFinanceOrderStatementMgSubDlg::CRZFinanceOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceOrderStatementSubDlg(pParentWnd)
{
    m_tableName = "RZ_ORDER_STATEMENT";
    m_mainListName = kMainList;
    m_stateField = "statement_state";
    m_apiPaths[0] = "/api/queryRZOrderStatement";
    m_apiPaths[5] = "/api/invalidRZOrderStatement";
    m_apiPaths[9] = "/api/deleteRZOrderStatement";
    m_apiPaths[10] = "/api/verifyRZOrderStatement";
    m_apiPaths[11] = "/api/unverifyRZOrderStatement";
    m_apiPaths[12] = "/api/doneRZOrderStatement";
    m_apiPaths[13] = "/api/undoneRZOrderStatement";
    m_apiPaths[27] = "/api/queryRZCustomer";
    m_closeRights[0] = "rz_order_statement_close";
    m_closeRights[1] = "rz_order_statement_unclose";
}

BOOL CRZFinanceOrderStatementMgSubDlg::OnInitDialog()
{
    CRZFinanceOrderStatementSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_order_statement", GetDialogId());
    QueryCustomerNameCondition();
    return TRUE;
}

void CRZFinanceOrderStatementMgSubDlg::OnLayout()
{
    LayoutCustomerStatementPage(*this, OrderStatementDesign());
    CRZFinanceOrderStatementSubDlg::OnLayout();
}

void CRZFinanceOrderStatementMgSubDlg::OpenStatementEditor(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kMainList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
    }
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZFinanceOrderStatementDlg", args);
    if (!editor)
        return;
    editor->m_ownerPage = this;
    (void)editor->DoModal();
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}
