// The info page's route tree: placing loaded waybills under their stop and city, the check
// boxes that filter the grid, the selected stop, and the tree's menu of stops and cities.

#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectDestStationDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/TransportOrderMoveCityDlg.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"
#include "src/text/StrUtil.h"

#include <vector>

namespace
{

constexpr const char* kTreeTable = CRZTMSTransportOrderInfoSubPage::kTable;

// These command ids are the ones OnTreeRightClick greys, so an entry added here also needs a
// decision there for each kind of node.
void RegisterRouteTreeMenu()
{
    RegisterPopupMenuRows(CRZTMSTransportOrderInfoSubPage::kTreeMenu, "route",
                          {{kCmdMenuAddUnloadingPoint, "添加卸货点"},
                           {kCmdMenuDeleteUnloadingPoint, "删除卸货点"},
                           kPopupMenuSeparator,
                           {kCmdMenuMoveCity, "把城市移到"},
                           {kCmdMenuDeleteCity, "删除城市"},
                           {kCmdMenuMoveCheckedCities, "把勾选的城市移到"}});
}

} // namespace

// Puts a record in the container, the grid and, unless the page is flat, the tree. In flat mode
// the row is always added and show decides only whether the delivery fields are filled; in tree
// mode show and the check marks decide about the row.
bool CRZTMSTransportOrderInfoSubPage::InsertLoadedWaybill(CRZTable* record, bool show)
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = GoodsRecords();
    // Everything is tested before the first change, so false means that neither tree, grid nor
    // container was touched.
    if (grid == nullptr || records == nullptr || record == nullptr)
        return false;
    const auto appendRow = [&] {
        // A row id of 0 means no row was made. The record pointer stored with the row is what
        // SyncSharedRecord later reads back.
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        if (rowId != 0) {
            grid->SetItemData(rowId, record);
            FormatRow(grid, rowId, record);
        }
    };
    if (m_flat != 0) {
        if (show) {
            record->SetValue("is_truck_delivery", "1");
            FillFromWaybill(record);
        }
        appendRow();
        {
            records->AddTable(record);
        }
        list->SetModified(TRUE);
        return true;
    }
    // Mind the two fields: dest_station names the city node, dest_station_name the stop above it.
    const CString cityName = record->GetValue("dest_station");
    const CString stopName = record->GetValue("dest_station_name");
    const CControlItem* destination = FindItemIn(kTreeTable, "dest_station_name");
    const CString orderDestination = destination != nullptr ? destination->GetValue() : CString();
    RouteNode* stop = m_route.FindStop(stopName);
    // A missing stop is created on the way. For an order going to A, a waybill with stop A creates
    // the destination node and one with stop B an unloading point. The kind matters later, since
    // only unloading points can be deleted.
    if (stop == nullptr)
        stop = m_route.AddStop(
            stopName == orderDestination ? RouteNode::kDestStation : RouteNode::kUnloadingPoint, stopName);
    RouteNode* city = stop != nullptr ? stop->AddCity(cityName) : nullptr;
    if (city != nullptr)
        city->AddWaybill(record);
    // A waybill under an unticked stop or city gets no row now, but it still joins the container
    // below and appears once RefillGridFromTree finds both ticked.
    if (show && city != nullptr && city->Checked() != 0 && stop->Checked() != 0)
        appendRow();
    {
        records->AddTable(record);
    }
    list->SetModified(TRUE);
    return true;
}

// Rebuilds the grid from the ticked part of the tree, in route order. An unticked stop hides all
// its cities, even those that are ticked themselves.
void CRZTMSTransportOrderInfoSubPage::RefillGridFromTree()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    grid->DeleteAllItems();
    {
        for (const auto& stop : m_route.Children()) {
            if (stop->Checked() == 0)
                continue;
            for (const auto& city : stop->Children()) {
                if (city->Checked() == 0)
                    continue;
                for (CRZTable* record : city->Waybills()) {
                    const int rowId = item_windows::InsertListRow(*list, record, -1);
                    if (rowId == 0)
                        continue;
                    grid->SetItemData(rowId, record);
                    FormatRow(grid, rowId, record);
                }
            }
        }
    }
    grid->EndUpdate();
    // This has to follow the filling, because the shared goods list is taken from the grid's rows.
    SyncSharedRecord();
    UpdateButtons();
}

void CRZTMSTransportOrderInfoSubPage::OnTreeClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    CTreeCtrl* tree = RouteTree();
    if (tree == nullptr)
        return;
    // The click notification carries no position, so the cursor is asked and its screen point
    // turned into the tree's coordinates before the hit test.
    CPoint at;
    GetCursorPos(&at);
    tree->ScreenToClient(&at);
    UINT flags = 0;
    // The check box is drawn as the item's state image, so a click on the label or the expand
    // button ends here and filters nothing.
    const HTREEITEM item = tree->HitTest(at, &flags);
    if (item == nullptr || (flags & TVHT_ONITEMSTATEICON) == 0)
        return;
    RouteNode* node = m_route.NodeOfItem(item);
    if (node == nullptr)
        return;
    // The box still shows its old state: the tree turns it after this notification.
    const bool wasChecked = tree->GetCheck(item) != FALSE;
    // The node's mark must agree with the box before it is turned. A ticked box needs a mark of 1
    // and an unticked one a mark of 0; in other cases the click is ignored.
    const int state = wasChecked ? 0 : 1;
    if ((wasChecked && node->Checked() != 1) || (!wasChecked && node->Checked() != 0))
        return;
    node->SetChecked(state);
    // The tree turns the clicked box itself; the node's own mark follows now.
    tree->SetCheck(item, wasChecked ? TRUE : FALSE);
    // The mark goes up to the parents and down to the children before the refill, which tests both
    // the stop and the city. Unticking a stop thus removes the rows of all its cities at once.
    node->PropagateCheckUp(state);
    node->SetChildrenChecked(state);
    RefillGridFromTree();
}

// m_selectedStop is set only while a stop itself is selected; a city or an empty selection clears
// it. The buttons are updated after that.
void CRZTMSTransportOrderInfoSubPage::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    RouteNode* node = change != nullptr ? m_route.NodeOfItem(change->itemNew.hItem) : nullptr;
    m_selectedStop = node != nullptr && node->IsStop() ? node : nullptr;
    UpdateButtons();
}

void CRZTMSTransportOrderInfoSubPage::OnTreeRightClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    CTreeCtrl* tree = RouteTree();
    if (tree == nullptr)
        return;
    // An order of a department that is not the user's offers no menu.
    const CControlItem* department = FindItemIn(kTreeTable, "department_id");
    // The department on the form comes before the stored one.
    const CString departmentId =
        department != nullptr ? department->GetValue() : m_record.GetValue("department_id");
    // An order with no department yet counts as the user's own and gets the menu.
    if (!departmentId.IsEmpty() && departmentId != DialogEnvironment().GetCurrentDepartmentId() &&
        !IsSessionDepartment(departmentId))
        return;
    RegisterRouteTreeMenu();
    CMenu menu;
    CMenu* popup = LoadedPopup(menu, kTreeMenu);
    if (popup == nullptr)
        return;
    // The node comes from the selection, not from the point under the cursor. The delete and move
    // commands look up the selection too, so what is greyed here matches what they would act on.
    const RouteNode* node = m_route.NodeOfItem(tree->GetSelectedItem());
    std::vector<UINT> greyed;
    // With nothing selected only adding an unloading point makes sense, as the other commands need
    // a node.
    if (node == nullptr)
        greyed = {kCmdMenuDeleteUnloadingPoint, kCmdMenuMoveCity, kCmdMenuMoveCheckedCities,
                  kCmdMenuDeleteCity};
    else if (node->Kind() == RouteNode::kDestStation)
        greyed = {kCmdMenuDeleteUnloadingPoint, kCmdMenuMoveCity, kCmdMenuDeleteCity};
    else if (node->Kind() == RouteNode::kUnloadingPoint)
        greyed = node->CountWaybills() > 0
                     ? std::vector<UINT>{kCmdMenuDeleteUnloadingPoint, kCmdMenuMoveCity, kCmdMenuDeleteCity}
                     : std::vector<UINT>{kCmdMenuMoveCity, kCmdMenuDeleteCity};
    else if (node->Kind() == RouteNode::kCity) {
        // Moving the ticked cities starts from a stop, so it is not offered on a city.
        greyed = {kCmdMenuDeleteUnloadingPoint, kCmdMenuMoveCheckedCities};
        // With a single stop in the route there is no other stop to move the city to.
        if (m_route.CountChildren() <= 1)
            greyed.push_back(kCmdMenuMoveCity);
        if (node->CountWaybills() > 0)
            greyed.push_back(kCmdMenuDeleteCity);
    } else
        greyed = {kCmdMenuDeleteUnloadingPoint, kCmdMenuMoveCity, kCmdMenuDeleteCity,
                  kCmdMenuMoveCheckedCities};
    for (UINT id : greyed)
        popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    // TrackPopupMenu takes screen coordinates, which is what GetCursorPos gives. The chosen entry
    // arrives at this window as an ordinary command.
    CPoint at;
    GetCursorPos(&at);
    (void)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CRZTMSTransportOrderInfoSubPage::AddUnloadingPoint()
{
    if (RouteTree() == nullptr)
        return;
    CSelectDestStationDlg picker(this);
    const CSize size = FitSizeToScreen(400, 320);
    picker.SetDialogSize(size.cx, size.cy);
    picker.transport_type = m_record.GetValue("transport_type");
    if (picker.DoModal() != IDOK || picker.station_name.IsEmpty())
        return;
    // Stops are looked up by name throughout, by InsertLoadedWaybill and the move commands alike,
    // so two stops with one name could not be told apart.
    if (m_route.FindStop(picker.station_name) != nullptr) {
        ShowWarning("该卸货点已经存在！");
        return;
    }
    (void)m_route.AddStop(RouteNode::kUnloadingPoint, picker.station_name);
    m_route.UpdateLabels();
    UpdateButtons();
}

// Deletes the selected unloading point if it holds no waybills. DetachChild hands back the owner
// of the node and the result is dropped, so the node is destroyed on that line and must not be
// used after it.
void CRZTMSTransportOrderInfoSubPage::OnDeleteUnloadingPoint()
{
    CTreeCtrl* tree = RouteTree();
    RouteNode* node = tree != nullptr ? m_route.NodeOfItem(tree->GetSelectedItem()) : nullptr;
    // The same conditions grey the menu entry. Testing them again here keeps waybills from losing
    // their stop however the command was raised.
    if (node == nullptr || node->Kind() != RouteNode::kUnloadingPoint || node->CountWaybills() > 0)
        return;
    const CString question = CString("您确认要删除【") + node->Label() + "】吗？";
    if (AskYesNo(question) != IDOK)
        return;
    // The selection must not outlive the node it names.
    if (m_selectedStop == node)
        m_selectedStop = nullptr;
    (void)m_route.DetachChild(node);
    m_route.UpdateLabels();
    UpdateButtons();
}

// An empty city is simply removed. One with waybills can go only if another stop has a city of the
// same name to take them over.
void CRZTMSTransportOrderInfoSubPage::OnDeleteCity()
{
    CTreeCtrl* tree = RouteTree();
    RouteNode* city = tree != nullptr ? m_route.NodeOfItem(tree->GetSelectedItem()) : nullptr;
    if (city == nullptr || city->Kind() != RouteNode::kCity)
        return;
    RouteNode* stop = city->Parent();
    RouteNode* heir = nullptr;
    if (city->CountWaybills() > 0) {
        // The heir is looked for before the question, so the user is not asked to confirm a
        // deletion that cannot be done.
        heir = m_route.FindCityElsewhere(stop, city->Name());
        if (heir == nullptr)
            return;
    }
    const CString question = CString("您确认要删除【") + city->Label() + "】吗？";
    if (AskYesNo(question) != IDOK)
        return;
    // Holding the detached city keeps its list of waybills alive until they have been handed to
    // the heir; it is freed when the function ends.
    std::unique_ptr<RouteNode> gone = stop->DetachChild(city);
    if (heir != nullptr && gone != nullptr) {
        // If city X is deleted under stop A and the heir stands under stop B, each of its waybills
        // gets B as dest_station_name. Without this the records would contradict the tree, and
        // InsertLoadedWaybill would place them by the old stop.
        const CString stopName = heir->Parent()->Name();
        for (CRZTable* record : gone->Waybills()) {
            record->SetValue("dest_station_name", stopName);
            heir->AddWaybill(record);
        }
        RefillLoadedRows(GoodsList());
    }
    m_route.UpdateLabels();
    UpdateButtons();
}

void CRZTMSTransportOrderInfoSubPage::SetCityStation(RouteNode* city, const CString& stopName)
{
    if (city == nullptr)
        return;
    // Records that already name this stop are not written again.
    for (CRZTable* record : city->Waybills())
        if (record->GetValue("dest_station_name") != stopName)
            record->SetValue("dest_station_name", stopName);
    RefillLoadedRows(GoodsList());
}

// Both nodes must be set and the city must have a parent, as nothing is tested here. Ownership
// passes from the old stop through the local pointer to the new one.
void CRZTMSTransportOrderInfoSubPage::MoveCityTo(RouteNode* city, RouteNode* stop)
{
    RouteNode* from = city->Parent();
    std::unique_ptr<RouteNode> moving = from->DetachChild(city);
    // From here on the node returned by AttachCity is used, not the pointer passed in, because
    // ownership of that one has been given away.
    RouteNode* held = stop->AttachCity(std::move(moving));
    SetCityStation(held, stop->Name());
}

void CRZTMSTransportOrderInfoSubPage::OnMoveCity()
{
    CTreeCtrl* tree = RouteTree();
    RouteNode* city = tree != nullptr ? m_route.NodeOfItem(tree->GetSelectedItem()) : nullptr;
    if (city == nullptr || city->Kind() != RouteNode::kCity)
        return;
    RouteNode* from = city->Parent();
    std::vector<CString> candidates;
    // The stop the city already stands under is not offered as a target.
    for (const auto& stop : m_route.Children())
        if (stop->Name() != from->Name())
            candidates.push_back(stop->Name());
    CTransportOrderMoveCityDlg mover(this);
    const CSize size = FitSizeToScreen(400, 320);
    mover.SetDialogSize(size.cx, size.cy);
    mover.SetCandidates(candidates);
    mover.SetCurrentNames(from->Name(), city->Name());
    if (mover.DoModal() != IDOK || mover.ChosenStop().IsEmpty())
        return;
    // The dialog gives back only a name, so the node is looked up again. An unknown name or the
    // city's own stop changes nothing.
    RouteNode* target = m_route.FindStop(mover.ChosenStop());
    if (target == nullptr || target == from)
        return;
    MoveCityTo(city, target);
    m_route.UpdateLabels();
    RefillGridFromTree();
    // Saving comes last because OnSaveItems builds the goods list from the tree and from the stop
    // names the move has just written.
    SaveStoredOrderAfterMove();
}

void CRZTMSTransportOrderInfoSubPage::SaveStoredOrderAfterMove()
{
    // A stored order keeps its stops as moved at once; a new one waits for 保存, which inserts
    // it once.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        SaveForm(0, 0);
}

// Moves the ticked cities of the selected stop to another one. A stop has to be selected; its
// unticked cities stay where they are.
void CRZTMSTransportOrderInfoSubPage::OnMoveCheckedCities()
{
    CTreeCtrl* tree = RouteTree();
    RouteNode* from = tree != nullptr ? m_route.NodeOfItem(tree->GetSelectedItem()) : nullptr;
    if (from == nullptr || !from->IsStop())
        return;
    std::vector<CString> candidates;
    for (const auto& stop : m_route.Children())
        if (stop.get() != from)
            candidates.push_back(stop->Name());
    CTransportOrderMoveCityDlg mover(this);
    const CSize size = FitSizeToScreen(400, 320);
    mover.SetDialogSize(size.cx, size.cy);
    mover.SetCandidates(candidates);
    mover.m_checkedCities = 1;
    mover.SetCurrentNames(from->Name(), CString());
    if (mover.DoModal() != IDOK || mover.ChosenStop().IsEmpty())
        return;
    RouteNode* target = m_route.FindStop(mover.ChosenStop());
    if (target == nullptr || target == from)
        return;
    // The cities are gathered first because MoveCityTo takes each one out of from->Children(),
    // which would upset a loop running over that list. The pointers stay good since the nodes are
    // held by unique_ptr.
    std::vector<RouteNode*> checked;
    for (const auto& city : from->Children())
        if (city->Checked() != 0)
            checked.push_back(city.get());
    for (RouteNode* city : checked)
        MoveCityTo(city, target);
    m_route.UpdateLabels();
    RefillGridFromTree();
    SaveStoredOrderAfterMove();
}
