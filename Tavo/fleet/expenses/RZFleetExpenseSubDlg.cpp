#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/expenses/FleetExpenseListLayout.h"
#include "Tavo/fleet/expenses/FleetExpenseTypeCommands.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

const FleetExpenseField kExpenseFields[] = {
    {"is_manage_fee", "combo"}, {"fee_type", "combo"}, {"claimant", "combo", "id", "name"}};

const FleetListButton kExpenseButtons[] = {
    {kCmdInvalidate, "作废", "fleet_expense_invalid", 0, "作废", false},
    {kCmdDelete, "删除", "fleet_expense_delete", 0, "删除", false},
    {kCmdVerify, "审核", "fleet_expense_verify", 0, "审核", false},
    {kCmdUnverify, "取消审核", "fleet_expense_unverify", 0, "取消审核", false},
    {kCmdBatchWriteOff, "批量核销", "fleet_expense_verification", 8, "批量核销"},
    {kCmdWriteOff, "核销", "fleet_expense_verification", 0, "核销", false},
    {kCmdSettle, "结清", "fleet_expense_close", 16, "结清", false},
    {kCmdUnsettle, "取消结清", "fleet_expense_unclose", 0, "取消结清", false},
    {kCmdExpenseTypes, "类型管理", "expense_type_mg", 8, "类型管理"},
    {kCmdFeeItems, "费用管理", "fee_item_mg", 0, "费用管理"},
};

const FleetExpenseListShape kExpenseShape = {CRZFleetExpenseSubDlg::kList,
                                    "ui_table_dispatch_expense",
                                    "ui_table_dispatch_expense",
                                    kExpenseFields,
                                    std::size(kExpenseFields),
                                    kExpenseButtons,
                                    std::size(kExpenseButtons)};

} // namespace

CRZFleetExpenseSubDlg::CRZFleetExpenseSubDlg(CWnd* pParentWnd) : CRZFinanceVerificationSubDlg(pParentWnd)
{
    m_tableName = "DISPATCH_EXPENSE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidExpense";
    m_apiPaths[kPathDelete] = "/api/deleteExpense";
    m_apiPaths[kPathVerify] = "/api/verifyExpense";
    m_apiPaths[kPathUnverify] = "/api/unverifyExpense";
    m_apiPaths[kPathClose] = "/api/closeExpense";
    m_apiPaths[kPathUnclose] = "/api/uncloseExpense";
    m_profileSection = "/fleet/fleet_expense_mg";
    event_name = "dispatch_expense";
}

BOOL CRZFleetExpenseSubDlg::OnInitDialog()
{
    CRZFinanceVerificationSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    FillDepartmentCombo(FindItemIn(m_queryContainerName, "department_id"));
    UpdateButtons();
    QueryFeeItems("fee_type", CString(), CString());
    QueryEmployeesByPosition(CString(), "claimant", false);
    return TRUE;
}

void CRZFleetExpenseSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr && !m_queryType.IsEmpty())
        params->SetChildValue("rz_query_type", m_queryType.str());
}

void CRZFleetExpenseSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetUITableColumns(*this, list, "ui_table_dispatch_expense");
}

void CRZFleetExpenseSubDlg::OnLayout()
{
    (void)LayoutFleetExpenseList(*this, kExpenseShape);
    CRZFinanceVerificationSubDlg::OnLayout();
}

int CRZFleetExpenseSubDlg::OnCommandId(int code, int id)
{
    if (RunFleetExpenseTypeCommand(*this, id))
        return 1;
    return CRZFinanceVerificationSubDlg::OnCommandId(code, id);
}
