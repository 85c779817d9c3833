#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/expenses/FleetExpenseListLayout.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

const FleetExpenseField kManageFeeFields[] = {{"number", "edit"}, {"fee_type", "combo"}, {"claimant", "combo"}};

const FleetListButton kManageFeeButtons[] = {
    {kCmdNew, "新建", "fleet_expense_insert", 0, "新建", false},
    {kCmdInvalidateEntry, "作废", "fleet_expense_invalid", 0, "作废", false},
    {kCmdDelete, "删除", "fleet_expense_delete", 0, "删除", false},
};

const FleetExpenseListShape kManageFeeShape = {CRZFleetExpenseManageFeeSubDlg::kList,
                                    "ui_table_dispatch_expense",
                                    "ui_table_fleet_operation",
                                    kManageFeeFields,
                                    std::size(kManageFeeFields),
                                    kManageFeeButtons,
                                    std::size(kManageFeeButtons),
                                    true,
                                    false};

} // namespace

CRZFleetExpenseManageFeeSubDlg::CRZFleetExpenseManageFeeSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd)
{
    m_tableName = "DISPATCH_EXPENSE";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidExpense";
    m_apiPaths[kPathDelete] = "/api/deleteExpense";
    m_profileSection = "/fleet/fleet_expense_manage_fee_mg";
}

BOOL CRZFleetExpenseManageFeeSubDlg::OnInitDialog()
{
    CRZMainSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("dispatch_expense", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    FillDepartmentCombo(FindItemIn(m_queryContainerName, "department_id"));
    QueryFeeItems("fee_type", CString(), CString());
    QueryEmployeesByPosition(CString(), "claimant", false);
    UpdateButtons();
    return TRUE;
}

void CRZFleetExpenseManageFeeSubDlg::AddQueryType(CAPPParamItem* params)
{
    CRZMainSubDlg::AddQueryType(params);
    if (params != nullptr)
        params->SetChildValue("is_manage_fee", "1");
}

void CRZFleetExpenseManageFeeSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetUITableColumns(*this, list, "ui_table_dispatch_expense");
}

void CRZFleetExpenseManageFeeSubDlg::OnLayout()
{
    (void)LayoutFleetExpenseList(*this, kManageFeeShape);
    CRZMainSubDlg::OnLayout();
}
