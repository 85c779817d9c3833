/*
 * Describes the list page of dispatch orders as data and adds the few actions that data cannot
 * express. The tables for query fields, tools, paths and events are gathered in kDispatchPage,
 * which the constructor hands to the base page. Opening a row and creating an order both run
 * through OpenDispatchDlg into the opener shared with the vehicle page, and differ only in the
 * mode.
 */
#include "Tavo/fleet/dispatch/RZDispatchMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/dispatch/SimpleDispatchList.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

// Fields with only a name give no caption or kind of their own here. The entries of is_closed come
// from its fill function, so a new closing choice belongs there and not in this table.
const QueryFieldDef kDispatchPageBar[] = {
    {.name = "number"},
    {.name = "customer_name"},
    {.name = "vehicle_number"},
    {.name = "driver_name"},
    {.name = "dispatch_state", .kind = "combo", .captionLess = 30},
    {.name = "is_closed",
     .caption = "结清:",
     .kind = "combo",
     .captionLess = 30,
     .fill = &CMyDialog::FillClosedFilterCombo},
};

// 作废 and 到货确认 each start a group of their own.
const ToolButtonDef kDispatchPageTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_dispatch_new", .padded = true},
    {.id = kCmdModify, .caption = "修改", .right = "rz_dispatch_update", .padded = true, .roomAfter = 8},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_dispatch_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_dispatch_delete", .padded = true, .roomAfter = 8},
    {.id = kCmdConfirmArrival, .caption = "到货确认", .right = "rz_dispatch_arrived", .padded = true},
    {.id = kCmdCancelArrival, .caption = "取消到货", .right = "rz_dispatch_unarrived", .padded = true},
};

// No insert path is needed: a new order is sent by the form, which carries its own.
const ApiPathDef kDispatchPagePaths[] = {
    {kPathMainQuery, "/api/queryRZDispatch"},
    {kPathInvalidate, "/api/invalidRZDispatch"},
    {kPathDelete, "/api/deleteRZDispatch"},
};

// The bus knows department changes by this name; the orders' own changes come as rz_dispatch.
const char* const kDispatchPageEvents[] = {"event_department_changed", "rz_dispatch"};

// stateField names the same column as the state combo in kDispatchPageBar and as m_stateField in
// the order form; renaming it means changing all three.
const ListPageDef kDispatchPage = FleetMasterListForm({
    .table = "RZ_DISPATCH",
    .mainList = CRZDispatchMgSubDlg::kList,
    .uiTable = "ui_table_rz_dispatch",
    .caption = "派车单列表:",
    .stateField = "dispatch_state",
    .profileSection = "/pub/dispatch_mg",
    .paths = kDispatchPagePaths,
    .events = kDispatchPageEvents,
    .tools = kDispatchPageTools,
    .queryFields = kDispatchPageBar,
    .flatGrid = false,
    .dateCaption = "派车日期从:",
    .captionRow = {.listGap = 20, .width = 110},
    .ownColumns = true,
    .columnRules = {.captioned = true},
});

} // namespace

CRZDispatchMgSubDlg::CRZDispatchMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd, kDispatchPage)
{
    // The two arrival calls are not in kDispatchPagePaths but in members of their own, set once
    // the base is constructed.
    m_arrivalPath = "/api/arrivedRZDispatch";
    m_cancelArrivalPath = "/api/unarrivedRZDispatch";
}

CRZDispatchMgSubDlg::~CRZDispatchMgSubDlg() = default;

void CRZDispatchMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // Any mode but 1 means the current row; without a row or a positive id the opener returns and
    // no form appears.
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

template <>
const PageRegistration kPageRegistration<CRZDispatchMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 140,
                                       .keys = "rz_dispatch_mg",
                                       .title = "派车记录",
                                       .className = "CRZDispatchMgSubDlg",
                                       .tile = {.icon = 346, .iconColor = kPaletteDodgerBlue3Tile}};
    // kRow is static, so it outlives the lambda should the registration keep a reference to it.
    RegisterPage<CRZDispatchMgSubDlg>(kRow);
}};
