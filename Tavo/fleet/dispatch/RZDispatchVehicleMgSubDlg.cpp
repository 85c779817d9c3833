/*
 * Lists the vehicles in the waiting state and turns the ticked ones into dispatch orders with a
 * single request. The new command goes to BatchDispatch, which collects the rows, sets
 * m_batchPending and posts them; OnSaveFinished clears the flag and, after a success, queries the
 * list again. While the flag is set the button is disabled and a further batch is refused. OnNew
 * takes another way and opens an empty order form.
 */
#include "Tavo/fleet/dispatch/RZDispatchVehicleMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/dispatch/SimpleDispatchList.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>
#include <string_view>

namespace
{

const QueryFieldDef kVehiclePageBar[] = {
    {.name = "up_customer"}, {.name = "vehicle_number"}, {.name = "driver_name"}, {.name = "line"}};

const ToolButtonDef kVehiclePageTools[] = {
    {.id = kCmdNew, .caption = "批量派车", .right = "rz_dispatch_new", .padded = true}};

// Only the query is listed here; the batch hands kBatchPath to PostSave itself.
const ApiPathDef kVehiclePagePaths[] = {{kPathMainQuery, "/api/queryVehicle"}};

const char* const kVehiclePageEvents[] = {"event_department_changed"};

// Only the vehicles that wait for a dispatch; the bar shows no state.
const FixedQueryDef kWaitingVehicles[] = {{"vehicle_state", "waiting"}};

const ListPageDef kVehiclePage = FleetMasterListForm({
    .table = "RZ_VEHICLE",
    .mainList = CRZDispatchVehicleMgSubDlg::kList,
    .uiTable = "ui_table_vehicle",
    .caption = "待派车辆列表:",
    .stateField = "vehicle_state",
    .profileSection = "/pub/dispatch_vehicle_mg",
    .paths = kVehiclePagePaths,
    .events = kVehiclePageEvents,
    .tools = kVehiclePageTools,
    .queryFields = kVehiclePageBar,
    .fixedQuery = kWaitingVehicles,
    .flatGrid = false,
    .captionRow = {.listGap = 20, .width = 110},
    .ownColumns = true,
    .columnRules = {.captioned = true},
});

} // namespace

CRZDispatchVehicleMgSubDlg::CRZDispatchVehicleMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kVehiclePage)
{
}

CRZDispatchVehicleMgSubDlg::~CRZDispatchVehicleMgSubDlg() = default;

int CRZDispatchVehicleMgSubDlg::OnCommandId(int code, int id)
{
    // Caught before the base sees it, so that the button starts the batch and does not open a new
    // form. Returning 1 ends the handling here.
    if (id == kCmdNew) {
        BatchDispatch();
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

void CRZDispatchVehicleMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenVehicleInfoDlg(3);
}

void CRZDispatchVehicleMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenDispatchDlg(1);
}

void CRZDispatchVehicleMgSubDlg::OpenDispatchDlg(int mode)
{
    // Only mode 1 suits this page: another mode would take the current row's id as an order's id,
    // while the rows here are vehicles.
    OpenSimpleDispatchOrder(*this, mode);
}

void CRZDispatchVehicleMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    // Set after the base call so that the pending flag has the last word on this button.
    EnableItemById(kCmdNew, m_batchPending ? FALSE : TRUE);
}

void CRZDispatchVehicleMgSubDlg::BatchDispatch()
{
    // The disabled button alone is not relied on: a command that arrives by another route while a
    // batch is under way ends here.
    if (m_batchPending)
        return;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Record and tick are looked up by row id, not by position, so the position is translated
        // first.
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        // The number is the row's position counted from 1 and is stored in every row that has a
        // record, ticked or not. With rows 1 and 3 ticked, the request carries "1" and "3", not
        // "1" and "2".
        const std::string iseq = std::to_string(pos + 1);
        record->SetValue("iseq", iseq.c_str());
        if (grid->GetCheck(rowId, 0) == 0)
            continue;
        // A vehicle without a number would make an order the service cannot place. The row
        // keeps the service's UTF-8 text, which goes back as it came.
        const CString vehicle = record->GetValue("vehicle_number");
        if (vehicle.IsEmpty())
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("vehicle_number", vehicle.str());
        item->AddChild("iseq", iseq);
        item->AddChild("department_id", department.str());
        item->AddChild("d_type", "1");
    }
    // With nothing to send, the flag must stay clear, since no answer would come to reset it.
    if (items->children.empty())
        return;
    // Set before the request goes out, so that an answer can only find the flag already set. A
    // negative result means the request did not start, and the flag is taken back at once.
    m_batchPending = true;
    UpdateButtons();
    if (PostSave(kBatchPath, kList, &request, 0) < 0) {
        m_batchPending = false;
        UpdateButtons();
    }
}

void CRZDispatchVehicleMgSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZTMSMainClientSubDlg::OnSaveFinished(code, tag, api);
    // The null test has to come first, as a string_view cannot be made from a null pointer.
    // Answers to other saves leave the batch flag alone.
    if (api == nullptr || std::string_view(api) != kBatchPath)
        return;
    // Cleared after a failure too, so the user can try again; the ticks are not touched here.
    m_batchPending = false;
    UpdateButtons();
    // The dispatched vehicles wait no longer: a second click must not dispatch them again.
    if (code == 0)
        QueryList(0, 1, 0, "", "");
}

template <>
const PageRegistration kPageRegistration<CRZDispatchVehicleMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 141,
                                       .keys = "rz_dispatch_new",
                                       .title = "派车",
                                       .className = "CRZDispatchVehicleMgSubDlg",
                                       .tile = {.icon = 339, .iconColor = kPaletteDodgerBlue3Tile}};
    RegisterPage<CRZDispatchVehicleMgSubDlg>(kRow);
}};
