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
        {{kCmdNew, "新建", "rz_order_statement_new"},
         {kCmdView, "查看", nullptr},
         {kCmdInvalidate, "作废", "rz_order_statement_invalid"},
         {kCmdDelete, "删除", "rz_order_statement_delete"},
         {kCmdVerify, "审核", "rz_order_statement_verify"},
         {kCmdUnverify, "取消审核", "rz_order_statement_unverify"},
         {kCmdDone, "已对", "rz_order_statement_done"},
         {kCmdUndone, "取消已对", "rz_order_statement_undone"},
         {kCmdWriteOff, "核销", "rz_order_statement_verification"},
         {kCmdClose, "结清", "rz_order_statement_close"},
         {kCmdUnclose, "取消结清", "rz_order_statement_unclose"}}};
    return design;
}

} // namespace

CRZFinanceOrderStatementMgSubDlg::CRZFinanceOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceOrderStatementSubDlg(pParentWnd)
{
    m_tableName = "RZ_ORDER_STATEMENT";
    m_mainListName = kMainList;
    m_stateField = "statement_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZOrderStatement";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZOrderStatement";
    m_apiPaths[kPathDelete] = "/api/deleteRZOrderStatement";
    m_apiPaths[kPathVerify] = "/api/verifyRZOrderStatement";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZOrderStatement";
    m_apiPaths[kPathDone] = "/api/doneRZOrderStatement";
    m_apiPaths[kPathUndone] = "/api/undoneRZOrderStatement";
    m_apiPaths[kPathCustomerLookup] = "/api/queryRZCustomer";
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
