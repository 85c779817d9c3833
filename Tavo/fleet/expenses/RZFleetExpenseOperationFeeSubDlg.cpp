/*
 * Sets up the operating-cost list and ties its commands to the record editor. The static tables
 * here describe the query bar, buttons, service paths and events, and FleetExpenseListForm joins
 * them into the page definition the constructor gives the base class. A new record and an
 * activated row both go through OpenExpenseDlg, while the two type-management commands are tried
 * before the base class sees a command.
 */
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/FleetRowEditor.h"

#include "Tavo/fleet/expenses/FleetExpenseListForm.h"
#include "Tavo/fleet/expenses/FleetExpenseTypeCommands.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

namespace
{

const QueryFieldDef kOperationBar[] = {
    {.name = "number", .captionLess = 20},
    {.name = "vehicle_number", .kind = "combo", .captionLess = 20},
    {.name = "claimant", .kind = "combo", .captionLess = 20},
};

// 类型管理 and 费用管理 stand a little apart from the record commands.
const ToolButtonDef kOperationTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fleet_operation_insert", .sizedBy = "新建"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fleet_operation_invalid", .sizedBy = "作废"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "fleet_operation_delete",
     .sizedBy = "删除",
     .roomAfter = 8},
    kFleetExpenseTypesTool,
    kFleetFeeItemsTool,
};

const ApiPathDef kOperationPaths[] = {
    {kPathMainQuery, "/api/queryOperation"},
    {kPathInvalidate, "/api/invalidOperation"},
    {kPathDelete, "/api/deleteOperation"},
    {kPathDriverLookup, "/api/queryDispatchDriver"},
    {kPathVehicleLookup, "/api/queryDispatchVehicle"},
};

// "fleet_operation" must match the event the editor's save announces, or a saved record would not
// show in this list.
const char* const kOperationEvents[] = {"event_department_changed", "fleet_operation"};

// 只显选中 close after the caption.
const ListPageDef kOperationPage = FleetExpenseListForm({
    .table = "FLEET_OPERATION",
    .mainList = CRZFleetExpenseOperationFeeSubDlg::kList,
    .uiTable = "ui_table_fleet_operation",
    .profileSection = "/fleet/fleet_operation_mg",
    .paths = kOperationPaths,
    .events = kOperationEvents,
    .tools = kOperationTools,
    .queryFields = kOperationBar,
    .toolRow = {.gap = 4, .showSelectedCheck = true},
    .lookups = {.vehicles = true},
});

} // namespace

// The definition has static storage, so it outlives the pages built from it.
CRZFleetExpenseOperationFeeSubDlg::CRZFleetExpenseOperationFeeSubDlg(CWnd* pParentWnd)
    : CRZMainSubDlg(pParentWnd, kOperationPage)
{
}

void CRZFleetExpenseOperationFeeSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // Any mode but 1 opens the current row; 3 gives mode == 1 as false, so no new record is
    // started.
    OpenExpenseDlg(3);
}

void CRZFleetExpenseOperationFeeSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenExpenseDlg(1);
}

int CRZFleetExpenseOperationFeeSubDlg::OnCommandId(int code, int id)
{
    // True also when the user lacks the right or cancels the pick, so the base class does not get
    // these two ids a second time.
    if (RunFleetExpenseTypeCommand(*this, id))
        return 1;
    return CRZMainSubDlg::OnCommandId(code, id);
}

void CRZFleetExpenseOperationFeeSubDlg::OpenExpenseDlg(int mode)
{
    // The editor's save announces "fleet_operation", which refreshes the row here.
    OpenFleetRowEditor(*this, m_mainListName, "CFleetInputExpenseDlg", mode == 1, FitSizeToScreen(1200, 760));
}
