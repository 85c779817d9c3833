// The info page: its settings, its start, what it does when its queries and saves come back,
// its commands and the states of its buttons.

#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/PolicyOpening.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/TransportOrderFormParts.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <vector>

// Runs the life of a transport order page: it builds the form, grid and optional route tree, asks
// the service for the order, and keeps sums, labels and buttons in step with what comes back or is
// typed. A new order loads its look-up lists at once, while a stored one opens read-only and loads
// them when editing starts. Replies and edits end in the same few refresh calls, with
// UpdateButtons last. m_flat decides between plain grid and tree, m_changeLock quiets changes made
// by code, and m_lastDestination remembers which stop the destination field stood for.
BEGIN_MESSAGE_MAP(CRZTMSTransportOrderInfoSubPage, CRZTMSTransportOrderSubPage)
ON_WM_DESTROY()
ON_WM_TIMER()
ON_NOTIFY(NM_CLICK, CRZTMSTransportOrderInfoSubPage::kTreeId, OnTreeClick)
ON_NOTIFY(NM_RCLICK, CRZTMSTransportOrderInfoSubPage::kTreeId, OnTreeRightClick)
ON_NOTIFY(TVN_SELCHANGED, CRZTMSTransportOrderInfoSubPage::kTreeId, OnTreeSelChanged)
END_MESSAGE_MAP()

CRZTMSTransportOrderInfoSubPage::CRZTMSTransportOrderInfoSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderSubPage(pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kGoodsList;
    m_stateField = "transport_order_state";
    // The order's own three paths are set in one go; the invalidate path and the delete path for
    // the loaded goods go straight into m_apiPaths.
    TakeRecordPaths(*this, {.query = "/api/queryRZTransportOrder",
                            .insert = "/api/insertRZTransportOrder",
                            .update = "/api/updateRZTransportOrder"});
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTransportOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZTransportOrderRelateGoods";
    m_printType = "ltll_goods_list_temp";
    m_buttonMargin[1] = kTopMargin;
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    m_textColor = kPaletteMediumBlueText;
    m_showStateStamp = 1;
    // The shared list holds the same record pointers as the grid's container. Marked as borrowing,
    // it lets go of them when cleared and leaves the freeing to that container.
    m_sharedGoods.m_borrowsRecords = true;
}

CRZTMSTransportOrderInfoSubPage::~CRZTMSTransportOrderInfoSubPage()
{
    // The windows are gone by now; the framework frees the records after this.
    m_sharedGoods.ClearList();
    m_route.Clear();
}

CRZTableContainer* CRZTMSTransportOrderInfoSubPage::GetMainTableContainer()
{
    return GoodsRecords();
}

CControlItem* CRZTMSTransportOrderInfoSubPage::GoodsList() const
{
    return FindItem(kGoodsList);
}

CMyListCtrl* CRZTMSTransportOrderInfoSubPage::GoodsGrid() const
{
    return ListGridOf(GoodsList());
}

CRZTableContainer* CRZTMSTransportOrderInfoSubPage::GoodsRecords()
{
    return FindTableContainer(kGoodsList);
}

// Without a grid the count is 0, so buttons that need a ticked row stay grey.
int CRZTMSTransportOrderInfoSubPage::CheckedRowCount() const
{
    const CMyListCtrl* grid = GoodsGrid();
    return grid != nullptr ? grid->GetCheckedCount() : 0;
}

BOOL CRZTMSTransportOrderInfoSubPage::OnInitDialog()
{
    // Any type but "ltll", an empty one included, makes the page flat. This comes before
    // BuildLayout so that the layout is made with the final tree width: 0 when flat, otherwise
    // 180.
    if (m_record.GetValue("transport_type") != "ltll") {
        m_flat = 1;
        m_treeWidth = 0;
    }
    BuildLayout();
    // With the fallback width of 1398 the stamp's left edge lies at 1398 - 10 - 80 = 1308.
    m_stampPositions[0] = RequestedWidthOr(*this, 1398) - kLeftMargin - 80;
    m_stampPositions[1] = 105;
    if (SessionOrDefaults().vehicleNumberNotNull)
        if (CControlItem* vehicle = FindItemIn(kTable, "vehicle_number"))
            vehicle->value_color = kPaletteRequiredCaption;
    CRZTMSTransportOrderSubPage::OnInitDialog();
    // 1418 of the framework opens the insurance notes; the page has no button of its own for it.
    m_pictureUrl = PolicyHelpUrl();
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order", GetDialogId());
    // A flat order never creates the control, and RouteTree() then returns null.
    if (m_flat == 0)
        CreateRouteTree();
    m_gauges.CreateBars(*this, 0);
    // The carrier is turned into a look-up combo that keeps the id as code and shows the name. Its
    // default_value holds the names of the list's columns here, as the driver's does in
    // ShowDriversAs.
    if (CControlItem* carrier = FindItemIn(kTable, "carrier_name")) {
        carrier->type = "combo";
        carrier->table_code_item_name = "id";
        carrier->table_descr_item_name = "name";
        carrier->fmt |= kFmtColumnList;
        carrier->fmt2 |= kFmt2LookupCombo;
        carrier->default_value = "name|carrier_name|carrier_phone";
        (void)GetOrAddTableContainer(*carrier);
    }
    if (FindItemIn(kTable, "vehicle_type") != nullptr)
        QueryVehicleTypes("vehicle_type", FALSE);
    // A stored order starts disabled and its reply refreshes the page through OnQueryFinished. Its
    // look-up lists wait for OnModify, since nobody can pick from them before that.
    if (m_editNew) {
        QueryThroughWaybill();
        LoadLookupLists();
    } else {
        EnableItemByName(kTable, FALSE);
        EnableItemById(kCmdOrderNumbers, FALSE);
        ReloadOrder(true);
    }
    UpdateButtons();
    SetLookupPeriod(100);
    return TRUE;
}

// The tree stands left of the grid with its top at the grid's top, and leaves kBottomBand free
// below. At the usual width it runs from x = 10 to x = 190.
void CRZTMSTransportOrderInfoSubPage::CreateRouteTree()
{
    const int height = RequestedHeightOr(*this, 738);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP | TVS_HASBUTTONS |
                        TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS | TVS_CHECKBOXES |
                        TVS_FULLROWSELECT;
    const CControlItem* list = GoodsList();
    const int top = list != nullptr ? list->value_rc.top : kTopMargin;
    // If the control can't be created, m_route is left without one and the page opens all the
    // same.
    if (!m_routeTree.Create(style, CRect(kLeftMargin, top, kLeftMargin + m_treeWidth, height - kBottomBand),
                            this, kTreeId))
        return;
    // The tree's tick boxes use the state image list, so these pictures go into the normal one and
    // the two don't collide.
    if (m_treeImages.Create(148, 16, 1, kPaletteRedImageMask))
        (void)m_routeTree.SetImageList(&m_treeImages, TVSIL_NORMAL);
    m_routeTree.SetFont(&m_font);
    m_route.SetTree(&m_routeTree);
}

// Fetches the waybill a through order is made from, and does nothing unless the order has that
// type and a positive shipping_order_id. The spelling "throuth" is the stored value; UpdateButtons
// compares with the same text, so the two must agree.
void CRZTMSTransportOrderInfoSubPage::QueryThroughWaybill()
{
    if (m_record.GetValue("transport_type") != "throuth" ||
        !IsPositiveIntString(m_record.GetValue("shipping_order_id").str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("shipping_order_id").str());
    params.AddChild("throuth", "wms");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // The fee query type goes only with the inventory path used when m_dcMode is 0.
    if (m_dcMode == 0)
        params.AddChild("rz_query_type", "fee");
    (void)SendQuery(m_dcMode != 0 ? "/api/queryDCSOrderInventory" : "/api/queryRZSOrderInventory", kGoodsList,
                    &params, 0, 1, kFlagQuiet);
}

// Called when a new order opens and when a stored one is switched to editing. A flat order picks
// its destination from the address book, one with a tree from the departments.
void CRZTMSTransportOrderInfoSubPage::LoadLookupLists()
{
    FillAddressBookCombo("dispatch_station_name", "transport", "dispatch_station_name", nullptr, CString(),
                         1);
    if (m_flat == 0)
        QueryDepartmentsByType("dest_station_name");
    else
        FillAddressBookCombo("dest_station_name", "transport", "dest_station_name", nullptr, CString(), 1);
    // The session's dispatchType decides who is offered as driver. The columns are switched before
    // the query goes out, so the rows that arrive find a list that can show them.
    const bool vehicleDrivers = SessionOrDefaults().dispatchType == "driver";
    ShowDriversAs(!vehicleDrivers);
    if (vehicleDrivers)
        QueryVehicleDrivers("line", "driver_name");
    else
        QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "line", CString(), CString());
    QueryEmployeesByPosition("supercargo", "suppercargo_name", false);
    FillAddressBookCombo("carrier_name", "transport", "carrier_name", nullptr, CString(), 3);
}

// Changes only what the list shows; the caller has to send the query that brings matching rows.
void CRZTMSTransportOrderInfoSubPage::ShowDriversAs(bool staff)
{
    // An employee's row has no driver_name: a list showing that column would stay empty.
    CControlItem* driver = FindItemIn(kTable, "driver_name");
    if (driver == nullptr)
        return;
    driver->table_descr_item_name = staff ? "name" : "driver_name";
    driver->default_value = staff ? "" : "driver_name|vehicle_number";
}

// Either field is enough: out_type "self" counts as own fleet whatever vehicle_source says.
bool CRZTMSTransportOrderInfoSubPage::OwnFleet() const
{
    return GetItemValue(kTable, "out_type") == "self" || GetItemValue(kTable, "vehicle_source") == "own";
}

void CRZTMSTransportOrderInfoSubPage::OnTimer(UINT_PTR nIDEvent)
{
    // This tick's driver look-up asks the staff for an own fleet, else the vehicle drivers.
    if (nIDEvent == kLookupTimer && m_lookupDue != 0 && m_pendingLookupItem == "driver_name")
        ShowDriversAs(OwnFleet());
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CRZTMSTransportOrderInfoSubPage::OnDestroy()
{
    // The other pages go with the sheet; they are not asked to show anything any more.
    m_ownerDialog = nullptr;
    // Child windows still exist while WM_DESTROY is handled, so the grid and tree can let go of
    // the records before these are freed.
    DropAllRecords();
    CMyDialog::OnDestroy();
}

// The base class takes the reply first, so the steps below work on the updated record and rows. A
// code other than 0 or a missing tag ends here, and the page keeps its sums and labels as they
// were.
void CRZTMSTransportOrderInfoSubPage::OnQueryFinished(int code, const char* tag)
{
    CRZTMSTransportOrderSubPage::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const std::string name = tag;
    if (name == kTable) {
        // The order object outside this page gets the loaded values too.
        if (m_transportOrder != nullptr)
            m_transportOrder->MergeFrom(m_record);
        // The reply may carry a type that the record lacked when the page opened, so the flag is
        // worked out again.
        m_flat = m_record.GetValue("transport_type") == "ltll" ? 0 : 1;
        // Sorting comes before SyncSharedRecord because the other pages are shown the records in
        // grid row order.
        if (GetConfigValue("order_by_address") == "1" && GetItemText("order_by_address") == "1")
            OrderRowsByAddress();
        // The destination gets its stop even when no waybill goes there yet. FindStop is asked
        // first, so a stop already made by the loaded goods isn't doubled.
        const CString destination = m_record.GetValue("dest_station_name");
        if (m_flat == 0 && !destination.IsEmpty() && m_route.FindStop(destination) == nullptr)
            (void)m_route.AddStop(RouteNode::kDestStation, destination);
        // OnDestinationPicked needs this name to find the old stop once the field holds a new one.
        m_lastDestination = destination;
        SyncSharedRecord();
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
        UpdateFeeSums();
    } else if (name == kGoodsList) {
        if (GetItemText("order_by_address") == "1")
            OrderRowsByAddress();
        SyncSharedRecord();
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
    }
    // Replies with other tags reach these two calls as well.
    m_route.UpdateLabels();
    UpdateButtons();
}

void CRZTMSTransportOrderInfoSubPage::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Cleared for a failed save too, and before UpdateButtons, so that the user can press Save
    // again.
    m_savePending = false;
    CRZTMSTransportOrderSubPage::OnSaveFinished(code, tag, api);
    if (code == 0) {
        SyncSharedRecord();
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
        m_route.UpdateLabels();
        // The pointer is null once the page is being destroyed.
        if (m_ownerDialog != nullptr)
            m_ownerDialog->OnOrderSaved();
    }
    UpdateButtons();
}

// The page's own commands are tried first, then those of the tree; what neither knows goes to the
// base class. The add-point button and its menu entry share one handler.
int CRZTMSTransportOrderInfoSubPage::OnCommandId(int code, int id)
{
    if (RunPageCommand(id))
        return 1;
    switch (id) {
    case kCmdAddPoint:
    case kCmdMenuAddUnloadingPoint:
        AddUnloadingPoint();
        return 1;
    case kCmdMenuDeleteUnloadingPoint:
        OnDeleteUnloadingPoint();
        return 1;
    case kCmdMenuMoveCity:
        OnMoveCity();
        return 1;
    case kCmdMenuDeleteCity:
        OnDeleteCity();
        return 1;
    case kCmdMenuMoveCheckedCities:
        OnMoveCheckedCities();
        return 1;
    default:
        return CRZTMSTransportOrderSubPage::OnCommandId(code, id);
    }
}

// Loads the look-up lists that OnInitDialog left out for a stored order.
void CRZTMSTransportOrderInfoSubPage::OnModify(int code, int id)
{
    CRZTMSTransportOrderSubPage::OnModify(code, id);
    EnableItemById(kCmdOrderNumbers, TRUE);
    LoadLookupLists();
    UpdateButtons();
}

bool CRZTMSTransportOrderInfoSubPage::CanSave() const
{
    return !m_savePending;
}

// The base class sets its states first and this method then overrides them, so a rule added above
// the base call could be lost.
void CRZTMSTransportOrderInfoSubPage::UpdateButtons()
{
    CRZTMSTransportOrderSubPage::UpdateButtons();
    const bool editing = m_editNew != 0 || m_editModify != 0;
    EnableItemById(kCmdExit, TRUE);
    EnableItemById(kCmdOrderNumbers, editing ? TRUE : FALSE);
    const int checked = CheckedRowCount();
    EnableItemById(kCmdSendSms, checked > 0 ? TRUE : FALSE);
    const bool through = m_record.GetValue("transport_type") == "throuth";
    // One of the four marks is enough to lock the order. The commands listed below are greyed and
    // the editing rules further down are not applied.
    const bool locked = m_record.GetValue("is_verified") == "1" || m_record.GetValue("is_closed") == "1" ||
                        m_record.GetValue("is_invalid") == "1" ||
                        m_record.GetValue("transport_order_state") == "invalid";
    if (locked) {
        for (int id : {kCmdAdd, kCmdSave, kCmdInvalidateForm, kCmdModify, kCmdDelete, kCmdAddPoint})
            EnableItemById(id, FALSE);
        return;
    }
    EnableItemById(kCmdConsignorRegion, editing ? TRUE : FALSE);
    EnableItemById(kCmdConsigneeRegion, editing ? TRUE : FALSE);
    // Adding needs a stop to load onto, except for a through order.
    const bool canAdd = m_selectedStop != nullptr || through;
    const bool arrived = m_record.GetValue("transport_order_state") == "arrived";
    // Only an order with a positive id, one the service already keeps, can be invalidated, and not
    // after arrival.
    EnableItemById(kCmdInvalidateForm,
                   !arrived && IsPositiveIntString(m_record.GetValue("id").str()) ? TRUE : FALSE);
    EnableItemById(kCmdAdd, canAdd ? TRUE : FALSE);
    EnableItemById(kCmdDelete, checked > 0 ? TRUE : FALSE);
    EnableItemById(kCmdAddPoint, arrived ? FALSE : TRUE);
    EnableItemById(kCmdModify, m_editModify == 0 ? TRUE : FALSE);
    if (editing) {
        const CControlItem* form = FindItem(kTable);
        const CControlItem* list = GoodsList();
        // A new order always counts as changed. A stored one needs a modified cell in the form or
        // grid: with both counts at 0 Save stays grey, one edit enables it, and a save in flight
        // greys it again.
        const bool pending = (form != nullptr && form->modified_count > 0) ||
                             (list != nullptr && list->modified_count > 0) || m_editNew != 0;
        EnableItemById(kCmdSave, pending && CanSave() ? TRUE : FALSE);
    } else {
        EnableItemById(kCmdSave, FALSE);
    }
    const CString state = m_record.GetValue("transport_order_state");
    const CControlItem* insurance = FindItemIn(kTable, "need_insurance");
    EnableItemById(kCmdBuyInsurance, state == "working" || state == "loaded" ||
                                             (insurance != nullptr && insurance->GetValue() == "1")
                                         ? TRUE
                                         : FALSE);
}

void CRZTMSTransportOrderInfoSubPage::OnItemModified(int code, int id)
{
    CRZTMSTransportOrderSubPage::OnItemModified(code, id);
    const CControlItem* item = FindItemById(id);
    // While the lock is held the value was set by code, and whoever set it does the follow-up
    // work.
    if (item == nullptr || m_changeLock != 0)
        return;
    if (item->name == "max_weight" || item->name == "max_volume") {
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
    } else if (item->db_type == ValueKind::Money) {
        UpdateFeeSums();
    }
    // The truck's freight is what its ways of payment add up to.
    CControlItem* freight = FindItemIn(kTable, "freight");
    // The ways of payment are the items found inside freight. Freight itself is ruled out, or
    // typing a total would make it be summed over again.
    const bool payment =
        freight != nullptr && item != freight && freight->FindItemSz(item->name.str().c_str()) != nullptr;
    if (payment) {
        // Ways of 300 and 200 put 500 into freight. The lock keeps a change notice from that write
        // from running these steps a second time.
        ++m_changeLock;
        SumItemsInto(freight);
        --m_changeLock;
        // The sums taken above may still hold the old freight, so they are taken again.
        UpdateFeeSums();
    }
    // A changed freight is shared out again by the chosen basis, but only while editing. With
    // "manual" or no basis the waybills' shares are left as they stand.
    if ((item->name == "freight" || payment) && (m_editNew != 0 || m_editModify != 0)) {
        const CControlItem* basis = FindItemIn(kTable, "shared_type");
        if (basis != nullptr && !basis->GetValue().IsEmpty() && basis->GetValue() != "manual")
            ShareFreight();
    }
    UpdateButtons();
}

// Handles picks. Several branches return without calling the base class, so a new branch must
// decide whether the base still has to see the item.
void CRZTMSTransportOrderInfoSubPage::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // The grid's ticks affect buttons outside editing too, so this comes before the editing test.
    if (item == GoodsList())
        UpdateButtons();
    if (m_editNew == 0 && m_editModify == 0)
        return;
    if (item->name == "shared_type") {
        const CString basis = item->GetValue();
        if (!basis.IsEmpty() && basis != "manual")
            ShareFreight();
        return;
    }
    if (item->name == "settlement_type")
        return;
    if (item->name == "out_type") {
        const bool own = item->GetValue() == "self";
        ShowDriversAs(own);
        // Only an own fleet asks for employees here; otherwise just the columns change.
        if (own)
            QueryEmployeesByPosition("driver", "driver_name", false);
        CRZTMSTransportOrderSubPage::OnItemChanged(code, id);
        return;
    }
    // True means the pick has been dealt with, and the base class is not told.
    if (TakePartyOrCrewPick(*this, kTable, *item))
        return;
    if (item->name == "dest_station_name") {
        OnDestinationPicked(item);
        CRZTMSTransportOrderSubPage::OnItemChanged(code, id);
        return;
    }
    CRZTMSTransportOrderSubPage::OnItemChanged(code, id);
}

// Carries a new destination over to the waybills and the route. An empty name is refused and the
// last one put back, under the lock so that it doesn't count as an edit.
void CRZTMSTransportOrderInfoSubPage::OnDestinationPicked(CControlItem* item)
{
    CString value = item->GetValue();
    value.Trim();
    if (value.IsEmpty()) {
        ShowWarning("目的网点名称不能为空!");
        ++m_changeLock;
        item->SetValue(m_lastDestination);
        --m_changeLock;
        return;
    }
    CRZTableContainer* records = GoodsRecords();
    // Without a tree there is one destination for the whole load, so each loaded record takes the
    // name.
    if (m_flat != 0) {
        if (records != nullptr)
            for (CRZTable* record : records->Records())
                record->SetValue("dest_station_name", value);
        RefillLoadedRows(GoodsList());
    } else {
        // Going from A to B has three outcomes. If A has no waybills it is removed; in a new order
        // A becomes B, or joins a B that already exists; in a stored order A stays with its
        // waybills as an unloading point.
        if (value != m_lastDestination && !m_lastDestination.IsEmpty()) {
            if (RouteNode* old = m_route.FindStop(m_lastDestination)) {
                if (old->CountWaybills() == 0) {
                    // The detached node isn't kept, so the selection must let go of it first.
                    if (m_selectedStop == old)
                        m_selectedStop = nullptr;
                    (void)m_route.DetachChild(old);
                } else if (m_editNew != 0) {
                    if (RouteNode* existing = m_route.FindStop(value)) {
                        // Two stops of one name would split the route: the cities join the stop
                        // that already has the name, which becomes the destination.
                        std::vector<RouteNode*> cities;
                        // Moving a city changes old's list of children, so the pointers are copied
                        // before the first move.
                        for (const auto& city : old->Children())
                            cities.push_back(city.get());
                        for (RouteNode* city : cities)
                            MoveCityTo(city, existing);
                        existing->SetKind(RouteNode::kDestStation);
                        if (m_selectedStop == old)
                            m_selectedStop = existing;
                        (void)m_route.DetachChild(old);
                        // Joined cities change the tree order, so the grid is filled anew. The
                        // plain rename below keeps the order and only rewrites the rows.
                        RefillGridFromTree();
                    } else {
                        old->SetStationName(value);
                        old->Rename(value);
                        RefillLoadedRows(GoodsList());
                    }
                } else {
                    old->SetKind(RouteNode::kUnloadingPoint);
                }
            }
        }
        m_lastDestination = value;
        // After a rename or a join the stop is there already. For a first destination, or when the
        // old stop was removed or demoted, it may still have to be added.
        if (m_route.FindStop(value) == nullptr)
            (void)m_route.AddStop(RouteNode::kDestStation, value);
        m_route.UpdateLabels();
    }
    // Offers the addresses that belong to the new destination, with or without a tree.
    FillAddressBookCombo("consignee_address", "transport", "dest_station_address", "dest_station_name", value,
                         3);
    UpdateButtons();
}
