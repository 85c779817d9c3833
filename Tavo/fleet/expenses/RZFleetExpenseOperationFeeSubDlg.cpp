#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/expenses/FleetExpenseListLayout.h"
#include "Tavo/fleet/expenses/FleetExpenseTypeCommands.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

const FleetExpenseField kOperationFields[] = {{"number", "edit"}, {"vehicle_number", "combo"}, {"claimant", "combo"}};

const FleetListButton kOperationButtons[] = {
    {kCmdNew, "新建", "fleet_operation_insert", nullptr, 0, "新建", false},
    {kCmdInvalidateEntry, "作废", "fleet_operation_invalid", nullptr, 0, "作废", false},
    {kCmdDelete, "删除", "fleet_operation_delete", nullptr, 0, "删除", false},
    {kCmdExpenseTypes, "类型管理", "expense_type_mg", nullptr, 8, "类型管理"},
    {kCmdFeeItems, "费用管理", "fee_item_mg", nullptr, 0, "费用管理"},
};

const FleetExpenseListShape kOperationShape = {CRZFleetExpenseOperationFeeSubDlg::kList,
                                    "ui_table_fleet_operation",
                                    "ui_table_fleet_operation",
                                    kOperationFields,
                                    std::size(kOperationFields),
                                    kOperationButtons,
                                    std::size(kOperationButtons)};

} // namespace

CRZFleetExpenseOperationFeeSubDlg::CRZFleetExpenseOperationFeeSubDlg(CWnd* pParentWnd) : CRZMainSubDlg(pParentWnd)
{
    m_tableName = "FLEET_OPERATION";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryOperation";
    m_apiPaths[kPathInvalidate] = "/api/invalidOperation";
    m_apiPaths[kPathDelete] = "/api/deleteOperation";
    m_apiPaths[kPathDriverLookup] = "/api/queryDispatchDriver";
    m_apiPaths[kPathVehicleLookup] = "/api/queryDispatchVehicle";
    m_profileSection = "/fleet/fleet_operation_mg";
}

BOOL CRZFleetExpenseOperationFeeSubDlg::OnInitDialog()
{
    CRZMainSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("fleet_operation", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Invalidate();
    }
    FillDepartmentCombo(FindItemIn(m_queryContainerName, "department_id"));
    QueryEmployeesByPosition(CString(), "claimant", false);
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZFleetExpenseOperationFeeSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetUITableColumns(*this, list, "ui_table_fleet_operation");
}

void CRZFleetExpenseOperationFeeSubDlg::OnLayout()
{
    (void)LayoutFleetExpenseList(*this, kOperationShape);
    CRZMainSubDlg::OnLayout();
}

void CRZFleetExpenseOperationFeeSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenExpenseDlg(3);
}

void CRZFleetExpenseOperationFeeSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenExpenseDlg(1);
}

int CRZFleetExpenseOperationFeeSubDlg::OnCommandId(int code, int id)
{
    if (RunFleetExpenseTypeCommand(*this, id))
        return 1;
    return CRZMainSubDlg::OnCommandId(code, id);
}

void CRZFleetExpenseOperationFeeSubDlg::OpenExpenseDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    // The editor's save announces "fleet_operation", which refreshes the row here.
    (void)OpenDialogModal("CFleetInputExpenseDlg", args);
}
