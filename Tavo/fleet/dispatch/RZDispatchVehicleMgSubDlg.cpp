#include "Tavo/fleet/dispatch/RZDispatchVehicleMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/dispatch/SimpleDispatchList.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <iterator>
#include <string>
#include <string_view>

namespace
{

constexpr const char* kVehiclePageEdits[] = {"up_customer", "vehicle_number", "driver_name", "line"};

const FleetListButton kVehiclePageButtons[] = {{kCmdNew, "批量派车", "rz_dispatch_new"}};

const SimpleDispatchListShape kVehiclePageShape = {CRZDispatchVehicleMgSubDlg::kList, "ui_table_vehicle", "待派车辆列表:", kVehiclePageEdits,
                                      std::size(kVehiclePageEdits), kVehiclePageButtons, std::size(kVehiclePageButtons), false};

} // namespace

CRZDispatchVehicleMgSubDlg::CRZDispatchVehicleMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_VEHICLE";
    m_mainListName = kList;
    m_stateField = "vehicle_state";
    m_apiPaths[kPathMainQuery] = "/api/queryVehicle";
    m_profileSection = "/pub/dispatch_vehicle_mg";
}

CRZDispatchVehicleMgSubDlg::~CRZDispatchVehicleMgSubDlg() = default;

BOOL CRZDispatchVehicleMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZDispatchVehicleMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetUITableColumns(*this, list, "ui_table_vehicle");
}

void CRZDispatchVehicleMgSubDlg::OnLayout()
{
    LayoutSimpleDispatchList(*this, kVehiclePageShape);
    CRZTMSMainClientSubDlg::OnLayout();
}

int CRZDispatchVehicleMgSubDlg::OnCommandId(int code, int id)
{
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
    OpenSimpleDispatchOrder(*this, mode);
}

void CRZDispatchVehicleMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    EnableItemById(kCmdNew, m_batchPending ? FALSE : TRUE);
}

void CRZDispatchVehicleMgSubDlg::BatchDispatch()
{
    if (m_batchPending)
        return;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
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
    if (items->children.empty())
        return;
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
    if (api == nullptr || std::string_view(api) != kBatchPath)
        return;
    m_batchPending = false;
    UpdateButtons();
    // The dispatched vehicles wait no longer: a second click must not dispatch them again.
    if (code == 0)
        QueryList(0, 1, 0, "", "");
}
