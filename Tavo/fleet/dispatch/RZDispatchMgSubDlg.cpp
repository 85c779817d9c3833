#include "Tavo/fleet/dispatch/RZDispatchMgSubDlg.h"

#include "Tavo/fleet/dispatch/SimpleDispatchList.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <iterator>

namespace
{

constexpr const char* kDispatchPageEdits[] = {"number", "customer_name", "vehicle_number", "driver_name"};

const FleetListButton kDispatchPageButtons[] = {
    {kCmdNew, "新建", "rz_dispatch_new"},
    {kCmdModify, "修改", "rz_dispatch_update"},
    {kCmdInvalidate, "作废", "rz_dispatch_invalid", nullptr, 8},
    {kCmdDelete, "删除", "rz_dispatch_delete"},
    {kCmdConfirmArrival, "到货确认", "rz_dispatch_arrived", nullptr, 8},
    {kCmdCancelArrival, "取消到货", "rz_dispatch_unarrived"},
};

const SimpleDispatchListShape kDispatchPageShape = {CRZDispatchMgSubDlg::kList, "ui_table_rz_dispatch", "派车单列表:", kDispatchPageEdits,
                                      std::size(kDispatchPageEdits), kDispatchPageButtons, std::size(kDispatchPageButtons), true};

} // namespace

CRZDispatchMgSubDlg::CRZDispatchMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DISPATCH";
    m_mainListName = kList;
    m_stateField = "dispatch_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZDispatch";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZDispatch";
    m_apiPaths[kPathDelete] = "/api/deleteRZDispatch";
    m_arrivalPath = "/api/arrivedRZDispatch";
    m_cancelArrivalPath = "/api/unarrivedRZDispatch";
    m_profileSection = "/pub/dispatch_mg";
}

CRZDispatchMgSubDlg::~CRZDispatchMgSubDlg() = default;

BOOL CRZDispatchMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    // The bus knows department changes by this name; the orders' own changes come as rz_dispatch.
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_dispatch", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZDispatchMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetUITableColumns(*this, list, "ui_table_rz_dispatch");
}

void CRZDispatchMgSubDlg::OnLayout()
{
    LayoutSimpleDispatchList(*this, kDispatchPageShape);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZDispatchMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenDispatchDlg(3);
}

void CRZDispatchMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenDispatchDlg(1);
}

void CRZDispatchMgSubDlg::OpenDispatchDlg(int mode)
{
    OpenSimpleDispatchOrder(*this, mode);
}
