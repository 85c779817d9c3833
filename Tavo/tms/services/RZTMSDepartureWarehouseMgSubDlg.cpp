/*
 * Lists the waiting waybills at their place of origin. The page definition supplies the columns,
 * filters and candidate buttons; the buttons shown depend on the user's rights and the branch's
 * business. Layout runs in two steps, the base class going first and AddToolbarButtons then
 * fitting the tool row beside the list's caption. AddQueryType adds the kinds of data and the site
 * type to a query's parameters.
 */
#include "Tavo/tms/services/RZTMSDepartureWarehouseMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/waybills/BranchBusiness.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

const QueryFieldDef kDepartureBar[] = {
    {.name = "consignor_name", .wide = true, .kind = "combo", .captionLess = 20, .length = 32},
    {.name = "dest_station", .kind = "combo", .captionLess = 30},
};

// Conditions every query sends, without a control of their own.
const FixedQueryDef kDepartureConditions[] = {{"shipping_order_state", "waiting"}, {"wms", "depart"}};

bool DepartsLessThanTruckload()
{
    // The exact opposite of BranchDispatchesDirectly, so the two captions of kCmdDirectTransport,
    // 派车 and 直送, cannot stand in the row together.
    return !BranchDispatchesDirectly();
}

// 中转 where the user holds neither the outsourcing nor the own-branch right.
bool DepartsByPlainTransfer()
{
    // A user with only the outsourcing right gets 外包 and 批量外包 but no 中转, even when holding
    // rz_transfer_order_new. Both rights have to be absent for 中转 and 批中转 to be considered.
    return !HasPermission("rz_transfer_order_out") && !HasPermission("rz_transfer_order_self");
}

bool DepartureDispatchesDrayage()
{
    // A drayage type other than dispatch, an empty one included, counts as delivery, so exactly
    // one of the two captions of kCmdDeliver passes its condition.
    return waybill_session::DrayageType() == "dispatch";
}

bool DepartureDeliversDrayage()
{
    return !DepartureDispatchesDrayage();
}

// The tool buttons follow the branch's business and the user's rights; a command may have a row
// per caption.
const ToolButtonDef kDepartureTools[] = {
    {.id = kCmdDirectTransport,
     .caption = "派车",
     .right = "rz_transport_order_new",
     .shownWhen = BranchDispatchesDirectly},
    {.id = kCmdLessThanTruckload,
     .caption = "零担",
     .right = "rz_transport_order_new",
     .shownWhen = DepartsLessThanTruckload},
    {.id = kCmdDirectTransport,
     .caption = "直送",
     .right = "rz_transport_order_new",
     .shownWhen = DepartsLessThanTruckload},
    {.id = kCmdOutsource, .caption = "外包", .right = "rz_transfer_order_out"},
    {.id = kCmdBatchOutsource, .caption = "批量外包", .right = "rz_transfer_order_out"},
    {.id = kCmdSelfOperate, .caption = "自营", .right = "rz_transfer_order_self"},
    {.id = kCmdBatchSelfOperate, .caption = "批量自营", .right = "rz_transfer_order_self"},
    {.id = kCmdTransfer,
     .caption = "中转",
     .right = "rz_transfer_order_new",
     .shownWhen = DepartsByPlainTransfer},
    {.id = kCmdBatchTransfer,
     .caption = "批中转",
     .right = "rz_transfer_order_new",
     .shownWhen = DepartsByPlainTransfer},
    {.id = kCmdDeliver,
     .caption = "派车",
     .right = "rz_depart_delivery",
     .shownWhen = DepartureDispatchesDrayage},
    {.id = kCmdDeliver,
     .caption = "送货",
     .right = "rz_depart_delivery",
     .shownWhen = DepartureDeliversDrayage},
    {.id = kCmdRollOver, .caption = "转库", .right = "rz_s_order_roll_over"},
    {.id = kCmdCustomerPickUp, .caption = "客户自提", .right = "rz_customer_take"},
};

// The page fits its tool row to the caption row itself (AddToolbarButtons).
const ListPageDef kDeparturePage{.table = "RZ_SHIPPING_ORDER",
                                 .mainList = CRZTMSDepartureWarehouseMgSubDlg::kList,
                                 .uiTable = "ui_table_rz_shipping_order",
                                 .caption = "待运运单列表:",
                                 .stateField = "shipping_order_state",
                                 .profileSection = "/tms/departure_mg",
                                 .paths = kWaitingWaybillPaths,
                                 .events = kWaitingWaybillEvents,
                                 .tools = kDepartureTools,
                                 .queryFields = kDepartureBar,
                                 .fixedQuery = kDepartureConditions,
                                 .columns = kWaitingWaybillColumns,
                                 // The Excel button stands in the caption row.
                                 .excel = {.kind = 1},
                                 .bar = {.captionWidth = 80, .branchCaptionLess = 20},
                                 .combos = {.branch = true},
                                 .flatGrid = false,
                                 .dateCaption = "受理日期从",
                                 .captionRow = {.listGap = 13, .width = 120, .excelOnRow = true},
                                 .ownColumns = true,
                                 .paletteGridLines = false,
                                 .lookups = {.consignors = true, .destStations = true},
                                 .ownToolRow = true};

} // namespace

// kList is passed here and also stands as mainList in the definition; OnLayout finds the list by
// the same name, so the three have to stay in step.
CRZTMSDepartureWarehouseMgSubDlg::CRZTMSDepartureWarehouseMgSubDlg(CWnd* pParentWnd)
    : CWaitingWaybillsPage(pParentWnd, kDeparturePage, kList, nullptr)
{
}

void CRZTMSDepartureWarehouseMgSubDlg::OnLayout()
{
    // Calls the CRZTMSMainClientSubDlg layout by name, so a layout of the nearer base
    // CWaitingWaybillsPage would not be used. It has to run first, because the toolbar needs the
    // list item and its caption rectangle.
    CRZTMSMainClientSubDlg::OnLayout();
    if (CControlItem* list = FindItem(kList))
        AddToolbarButtons(list);
}

void CRZTMSDepartureWarehouseMgSubDlg::AddToolbarButtons(CControlItem* list)
{
    // Each row of the table names a right, so a user without them can leave this empty. A list
    // caption ending at x = 130 gives the row a left edge of 140; its right limit comes from
    // ListToolbarRight.
    const std::vector<ListToolbarButton> buttons = ShownToolbarButtons(Def()->tools);
    // The row starts 10 px after the list's caption, which it would otherwise cover.
    (void)PlaceFittedListToolbar(*this, *list, list->name_rc.right + 10, ListToolbarRight(*this, *list),
                                 buttons.data(), buttons.size());
}

void CRZTMSDepartureWarehouseMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    // Built in a local copy, so m_queryType does not grow with each query. An empty type gives
    // fee|receipt and a type of 3PL gives 3PL|fee|receipt; the bar is added only when something
    // precedes it.
    std::string kinds = m_queryType.str();
    for (const char* kind : {"fee", "receipt"})
        kinds += (kinds.empty() ? "" : "|") + std::string(kind);
    params->SetChildValue("rz_query_type", kinds);
    params->SetChildValue("site_type", "origin");
}

void CRZTMSDepartureWarehouseMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenShippingOrderDlg(1, CString(), CString(), CString());
}

// The registration runs from this object's initialiser, so the page's code has no separate call
// for it. kRow is static and therefore outlives the lambda that passes it on.
template <>
const PageRegistration kPageRegistration<CRZTMSDepartureWarehouseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 204,
                                       .keys = "rz_depart_warehouse_mg",
                                       .title = "发地仓库",
                                       .className = "CRZTMSDepartureWarehouseMgSubDlg",
                                       .tile = {.icon = 350, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZTMSDepartureWarehouseMgSubDlg>(kRow);
}};
