/*
 * Fills a list of vehicles from the server, keeps one of them current and passes each newly shown
 * vehicle on to the workbench page and the goods pane. QueryVehicles rebuilds the whole list,
 * while SelectVehicle asks for one document in detail; OnQueryData tells the two replies apart by
 * tag. Inserts, removals and goods loads come back through OnSaveItemsReply. Grid rows hold
 * pointers to the records inside m_vehicles, so a row must go before its vehicle is freed, and
 * m_keys must gain and lose entries together with m_vehicles.
 */
#include "Tavo/tms/loading/RZTMSSmartDispatchVehicleSubDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectVehicleDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingInfoSubDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

// One kind of transport document: its table, the paths that read, insert and invalidate it, and
// the table, key column and paths of the goods on it.
struct VehicleMode {
    const char* table;
    const char* query;
    const char* insert;
    const char* invalid;
    const char* goodsTable;
    const char* goodsKey;
    const char* goodsInsert;
    const char* goodsDelete;
};

// RZ_TRANSPORT_ORDER has no entry because the members' initial values already describe it.
constexpr VehicleMode kVehicleModes[] = {
    {"RZ_TMS_DISPATCH", "/api/v1/tms/dispatch/query", "/api/v1/tms/dispatch/insert",
     "/api/v1/tms/dispatch/invalid", "RZ_TMS_DISPATCH_RELATE_GOODS", "dispatch_id",
     "/api/v1/tms/dispatch/cargo/insert", "/api/v1/tms/dispatch/cargo/delete"},
    {"RZ_TRANSPORT_ROUND", "/api/v1/transportround/query", "/api/v1/transportround/insert",
     "/api/v1/transportround/invalid", "RZ_TRANSPORT_FEE", "t_id", "/api/v1/transportroundfee/insert",
     "/api/v1/transportroundfee/delete"},
};

CString SessionDepartmentId()
{
    return SessionOrDefaults().departmentId;
}

} // namespace

CRZTMSSmartDispatchVehicleSubDlg::CRZTMSSmartDispatchVehicleSubDlg(CWnd* pParentWnd)
    : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    // The default kind. Another kind must be put in m_tableName before OnInitDialog runs, as the
    // paths are chosen and the first query is sent there.
    m_tableName = "RZ_TRANSPORT_ORDER";
    m_mainListName = kList;
    m_backgroundColor = kPaletteBackground;
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 0;
}

CRZTMSSmartDispatchVehicleSubDlg::~CRZTMSSmartDispatchVehicleSubDlg()
{
    // The list rows point at the vehicles' records: the grid goes before them.
    m_current = nullptr;
    FreeOwnedObjects();
}

// Copies the matching entry into the path members. A table name that is not in kVehicleModes
// leaves them as they were.
void CRZTMSSmartDispatchVehicleSubDlg::ChooseModePaths()
{
    for (const VehicleMode& mode : kVehicleModes) {
        if (m_tableName != mode.table)
            continue;
        m_queryPath = mode.query;
        m_insertPath = mode.insert;
        m_invalidPath = mode.invalid;
        m_goodsTable = mode.goodsTable;
        m_goodsKey = mode.goodsKey;
        m_goodsInsertPath = mode.goodsInsert;
        m_goodsDeletePath = mode.goodsDelete;
        return;
    }
}

void CRZTMSSmartDispatchVehicleSubDlg::CreateList()
{
    auto* list = NewListItem(kList, CString(), CString(), "车辆列表：");
    list->fmt |= kFmtFramed | kFmtNoSequence;
    list->namealign = kAlignLeft;
    list->valuealign = kAlignTextCenter;
    list->value_font_size = 12;
    list->value_font_weight = 800;
    auto* column = new CControlItem;
    column->name = "vehicle_number";
    column->displayname = "车牌";
    column->db_type = "string";
    column->valuealign = kAlignTextCenter;
    column->namealign = kAlignTextCenter;
    column->name_rc.SetRect(0, 0, 130, 20);
    list->AddChild(column);
    AddItem(list);
}

BOOL CRZTMSSmartDispatchVehicleSubDlg::OnInitDialog()
{
    // The list item and the paths are in place before the base call; the grid is looked up only
    // after it.
    CreateList();
    ChooseModePaths();
    CMyDialog::OnInitDialog();
    if (CMyListCtrl* grid = ListGridOf(FindItem(kList))) {
        grid->SetHeaderHeight(0);
        grid->SetRowHeight(40);
        grid->SetGridColor(kPaletteWhiteGridLine);
        grid->SetSelTextColor(kPaletteSelectionText);
        grid->SetSelTextColorNoFocus(kPaletteWhiteUnfocusedSelectionText);
        grid->SetSelBkColor(kPaletteFireBrickSelectionBack);
        grid->SetSelBkColorNoFocus(kPaletteFireBrickUnfocusedSelectionBack);
        grid->Invalidate();
    }
    // The bars lie across the pane, 20 pixels high: they fill along their length, where a
    // vertical bar would show a tenth of a truck's load as two pixels at its foot.
    const DWORD style = WS_CHILD | WS_VISIBLE | PBS_SMOOTH;
    const struct {
        CProgressCtrl* bar;
        COLORREF color;
    } bars[] = {{&m_weightBar, m_weightColor}, {&m_volumeBar, m_volumeColor}};
    // The bars start with empty rectangles and get their place from the layout below. Their range
    // of 0 to 100 lets UpdateFillBar set a percentage directly as the position.
    for (const auto& entry : bars) {
        (void)entry.bar->Create(style, CRect(0, 0, 0, 0), this, static_cast<UINT>(m_nextControlId++));
        entry.bar->SetRange(0, 100);
        (void)entry.bar->SetBarColor(entry.color);
        (void)entry.bar->SetBkColor(kPaletteVehicleBarBack);
    }
    // Comes after the bars are created, because OnLayout passes over a bar that has no window yet.
    RecalcLayout();
    QueryVehicles();
    return TRUE;
}

// The arguments top and bottom are distances up from the lower edge of the pane, so top is the
// larger. In a pane 400 high, 90 and 70 put the label between y 310 and 330, right above the
// weight bar, which starts at 330.
void CRZTMSSmartDispatchVehicleSubDlg::PlaceLabel(const char* name, const char* text, int top, int bottom)
{
    CControlItem* label = FindItem(name);
    // The first call creates the label; later calls only move its rectangle, so every layout pass
    // may call this.
    const bool made = label == nullptr;
    if (made) {
        label = new CControlItem;
        label->name = name;
        label->type = "text";
        label->displayname = text;
        label->namealign = kAlignLeft;
    }
    CRect client;
    GetClientRect(&client);
    label->name_rc.SetRect(0, client.Height() - top, client.Width(), client.Height() - bottom);
    // Added and created after the rectangle is set, so that the control has its place from the
    // start.
    if (made) {
        AddItem(label);
        CreateItem(label);
    }
}

void CRZTMSSmartDispatchVehicleSubDlg::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    if (CControlItem* list = FindItem(kList)) {
        list->name_rc.SetRect(0, 0, 120, 24);
        // The list ends 116 pixels above the lower edge to leave room for labels and bars: at
        // height 400 it runs from 26 to 284. Below a height of 142 the maximum keeps its bottom
        // from rising above its top.
        list->value_rc.SetRect(0, 26, w, std::max(26, h - 116));
    }
    // Labels and bars need the dialog's window; without it only the list's rectangles are worked
    // out.
    if (GetSafeHwnd() == nullptr)
        return;
    PlaceLabel("weight_info", "重量", 90, 70);
    PlaceLabel("volume_info", "体积", 45, 25);
    if (m_weightBar.GetSafeHwnd() != nullptr)
        m_weightBar.MoveWindow(0, h - 70, w, 20);
    if (m_volumeBar.GetSafeHwnd() != nullptr)
        m_volumeBar.MoveWindow(0, h - 25, w, 20);
}

void CRZTMSSmartDispatchVehicleSubDlg::QueryVehicles()
{
    CAPPParamItem params;
    params.AddChild("department_id", SessionDepartmentId().str());
    params.AddChild("transport_order_state", "loaded");
    params.AddChild("transport_state", "loaded");
    params.AddChild("rz_query_type", "fee");
    (void)SendQuery(m_queryPath, kList, &params, 0, GetPageSize(), kFlagQuiet);
}

void CRZTMSSmartDispatchVehicleSubDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (items == nullptr)
        return;
    if (tag == kList) {
        // Offset 0 is the start of a fresh result and replaces everything. Pages with a higher
        // offset are added to what is there.
        if (GetReplyOffset(reply) == 0) {
            // The order matters: the current pointer is cleared and the other panes are told
            // first, then the rows go, and only then are the vehicles that they point into freed.
            m_current = nullptr;
            ShowVehicle(nullptr);
            if (CMyListCtrl* grid = ListGridOf(FindItem(kList)))
                grid->DeleteAllItems();
            m_keys.clear();
            m_vehicles.clear();
        }
        for (const auto& child : items->children) {
            if (child->name != "item" || child->FindChild("id") == nullptr)
                continue;
            CRZTable record;
            record.LoadFromItem(child.get());
            // For an id already in the list AddVehicle returns the known vehicle, so a repeated
            // document gets its goods filled again and no second row.
            if (CDispatchVehicle* vehicle = AddVehicle(record))
                vehicle->FillGoods(child.get(), m_goodsTable.str().c_str());
        }
        return;
    }
    if (tag != m_tableName.str())
        return;
    for (const auto& child : items->children) {
        if (child->name != "item" || child->FindChild("id") == nullptr)
            continue;
        // A detail reply only refreshes vehicles still in the list; one removed since the request
        // is ignored.
        CDispatchVehicle* vehicle = FindVehicleById(CString(child->GetChildValue("id").c_str()));
        if (vehicle == nullptr || !vehicle->IsSaved())
            continue;
        // Goods and values are emptied first so that nothing the reply lacks lingers. The record
        // object itself is reused, which keeps the pointer in the grid row valid.
        vehicle->m_goods.Clear();
        vehicle->m_record.ClearValues();
        vehicle->m_record.LoadFromItem(child.get());
        vehicle->FillGoods(child.get(), m_goodsTable.str().c_str());
        if (vehicle == m_current)
            ShowVehicle(vehicle);
    }
}

CDispatchVehicle* CRZTMSSmartDispatchVehicleSubDlg::AddVehicle(const CRZTable& record)
{
    // A document is its vehicle; two documents of one plate are two vehicles.
    const CString id = record.GetValue("id");
    if (IsPositiveIntString(id.str())) {
        if (CDispatchVehicle* known = FindVehicleById(id))
            return known;
    }
    auto owned = std::make_unique<CDispatchVehicle>();
    CDispatchVehicle* vehicle = owned.get();
    vehicle->m_record.MergeFrom(record);
    // Taken before the defaults are filled in, and used again below to decide whether the document
    // must be inserted.
    const bool saved = vehicle->IsSaved();
    // Defaults belong to a new document only; a saved one keeps what the server has.
    if (!saved) {
        CSession& session = SessionOrDefaults();
        const CString now = GetDateTimeAfter(0, 0).c_str();
        vehicle->m_record.SetValue("department_id", session.departmentId);
        vehicle->m_record.SetValue("dispatch_station_name", session.departmentName);
        vehicle->m_record.SetValue("loading_time", now);
        vehicle->m_record.SetValue("settlement_type", "monthly");
        // The picked vehicle's carrier becomes the vehicle company of the new document.
        vehicle->m_record.SetValue("vehicle_company", record.GetValue("carrier_name"));
        if (m_tableName == "RZ_TRANSPORT_ORDER") {
            vehicle->m_record.SetValue("transport_type", "ltll");
            vehicle->m_record.SetValue("dispatch_time", now);
            vehicle->m_record.SetValue("expect_arrived_time", now);
            vehicle->m_record.SetValue("transport_order_state", "loaded");
        }
    }
    // Numbers only count up, so a removed vehicle's key is not given to a later one, even if that
    // one gets the same address.
    m_keys[vehicle] = m_nextKey++;
    // New vehicles go to the front of the vector. Rows are tied to vehicles by record address, not
    // by position, so the two orders need not agree.
    m_vehicles.insert(m_vehicles.begin(), std::move(owned));
    if (CControlItem* list = FindItem(kList); CMyListCtrl* grid = ListGridOf(list)) {
        const int rowId = item_windows::InsertListRow(*list, &vehicle->m_record, -1);
        if (rowId != 0) {
            FormatRow(grid, rowId, &vehicle->m_record);
            grid->SetItemTextColor(rowId, 0, kPaletteWhiteCellText);
            grid->SetItemBkColor(rowId, 0, kPaletteVehicleRowBack);
            grid->SetRowTextColor(rowId, kPaletteWhiteRowText);
            grid->SetRowBkColor(rowId, kPaletteVehicleRowBack);
            (void)grid->SetItemData(rowId, &vehicle->m_record);
        }
    }
    if (m_page != nullptr)
        m_page->RecalcLayout();
    // A new document is sent off at once. It counts as unsaved, and takes no loads, until
    // UpdateVehicleFromReply finds it by its plate and fills in its id.
    if (!saved) {
        CAPPParamItem params;
        CAPPParamItem* items = params.AddArray("items");
        items->AppendChild(vehicle->m_record.ToItem(false));
        (void)PostSave(m_insertPath, m_tableName, &params, kFlagQuiet);
    }
    return vehicle;
}

void CRZTMSSmartDispatchVehicleSubDlg::PickVehicles()
{
    // The picker gets separate records holding just the plates, so it never touches the vehicles'
    // own records.
    CRZTableContainer held;
    for (const auto& vehicle : m_vehicles) {
        auto* plate = new CRZTable;
        plate->SetValue("vehicle_number", vehicle->m_record.GetValue("vehicle_number"));
        held.AddTable(plate);
    }
    CSelectVehicleDlg picker(this);
    picker.SetDialogSize(900, 600);
    picker.SetExistingVehicles(held, "vehicle_number");
    if (picker.DoModal() != IDOK)
        return;
    // The picker may have been answered while vehicles came and went: AddVehicle looks again.
    while (!picker.m_chosen.Records().empty()) {
        // Takes over the first chosen record and detaches it from the picker, so it has one owner.
        // Each pass shortens the picker's list, which is what ends the loop.
        const std::unique_ptr<CRZTable> chosen(picker.m_chosen.Records().front());
        picker.m_chosen.DetachTable(chosen.get());
        // The master record's id is the vehicle's, not its document's.
        chosen->RemoveValue("id");
        // A plate chosen twice is added once: the first pass adds it and the second finds it.
        if (FindVehicle(chosen->GetValue("vehicle_number")) == nullptr)
            (void)AddVehicle(*chosen);
    }
}

void CRZTMSSmartDispatchVehicleSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* list = FindItem(kList);
    // Changes in other controls go to the base class; only the vehicle list is handled here.
    if (list == nullptr || list->id != id) {
        CMyDialog::OnItemChanged(code, id);
        return;
    }
    CDispatchVehicle* vehicle = VehicleOfRecord(item_windows::GetSelectedRecord(*list));
    // A repeated notice for the vehicle that is already current sends no second query.
    if (vehicle != nullptr && vehicle != m_current)
        SelectVehicle(vehicle);
}

void CRZTMSSmartDispatchVehicleSubDlg::SelectVehicle(CDispatchVehicle* vehicle)
{
    m_current = vehicle;
    // An unsaved vehicle has no document id to ask for. A saved one is shown below with what is
    // known so far, and OnQueryData shows it again when the details arrive.
    if (vehicle != nullptr && vehicle->IsSaved()) {
        CAPPParamItem params;
        params.AddChild("department_id", SessionDepartmentId().str());
        params.AddChild("id", vehicle->GetId().str());
        params.AddChild("rz_query_type", "fee|goods|s_order");
        (void)SendQuery(m_queryPath, m_tableName, &params, 0, GetPageSize(), kFlagQuiet);
    }
    ShowVehicle(m_current);
}

void CRZTMSSmartDispatchVehicleSubDlg::DeleteCurrentVehicle()
{
    if (m_current == nullptr)
        return;
    // Replies may remove or reload vehicles while the question is open: keep only the key.
    const uint64_t key = m_keys[m_current];
    CString plate = m_current->m_record.GetValue("vehicle_number");
    // The record's text is UTF-8; it is converted to GBK before it is joined into the question.
    Utf8ToGbk(plate);
    if (AskYesNo("您确认要删除车牌为【" + plate + "】车吗？") != 1)
        return;
    // Looked up by key after the question closes; null means the vehicle went in the meantime and
    // there is nothing left to delete.
    CDispatchVehicle* vehicle = FindVehicleByKey(key);
    if (vehicle == nullptr)
        return;
    // A document without a server id is simply dropped from the pane.
    if (!vehicle->IsSaved()) {
        RemoveVehicle(vehicle);
        return;
    }
    // A saved vehicle stays in the list for now. It goes when the reply reports it as deleted or
    // invalid and UpdateVehicleFromReply calls RemoveVehicle.
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", vehicle->GetId().str());
    item->AddChild("department_id", SessionDepartmentId().str());
    (void)PostSave(m_invalidPath, m_tableName, &params, 0);
}

void CRZTMSSmartDispatchVehicleSubDlg::DeleteVehicleRow(const CDispatchVehicle& vehicle)
{
    CMyListCtrl* grid = ListGridOf(FindItem(kList));
    if (grid == nullptr)
        return;
    // The row is found by the address of the record it holds, so the vehicle must still be alive
    // here.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetItemData(rowId) == &vehicle.m_record) {
            (void)grid->SetItemData(rowId, nullptr);
            (void)grid->DeleteItem(rowId);
            return;
        }
    }
}

void CRZTMSSmartDispatchVehicleSubDlg::RemoveVehicle(CDispatchVehicle* vehicle)
{
    const auto found = std::find_if(m_vehicles.begin(), m_vehicles.end(),
                                    [vehicle](const auto& owned) { return owned.get() == vehicle; });
    if (found == m_vehicles.end())
        return;
    // Held in a local until the method ends, because the row still points into the vehicle until
    // DeleteVehicleRow has run. Having left m_vehicles, it can no longer be found by a selection
    // change that the row deletion sets off.
    std::unique_ptr<CDispatchVehicle> removed = std::move(*found);
    m_vehicles.erase(found);
    m_keys.erase(vehicle);
    // Remembered here because m_current is cleared before the row is deleted, and the choice of a
    // successor comes after that.
    const bool wasCurrent = vehicle == m_current;
    if (wasCurrent) {
        m_current = nullptr;
        ShowVehicle(nullptr);
    }
    DeleteVehicleRow(*vehicle);
    // The row the grid moved its selection to becomes current, and everyone hears of it.
    if (wasCurrent)
        if (CControlItem* list = FindItem(kList))
            if (CDispatchVehicle* next = VehicleOfRecord(item_windows::GetSelectedRecord(*list)))
                SelectVehicle(next);
    Invalidate();
    if (m_page != nullptr)
        m_page->RecalcLayout();
}

// Returns the first vehicle with this plate. As AddVehicle inserts at the front, that is the one
// added last when two documents share a plate.
CDispatchVehicle* CRZTMSSmartDispatchVehicleSubDlg::FindVehicle(const CString& vehicleNumber) const
{
    for (const auto& vehicle : m_vehicles)
        if (vehicle->m_record.GetValue("vehicle_number") == vehicleNumber)
            return vehicle.get();
    return nullptr;
}

// An unsaved vehicle has no usable document id, so the callers here either check that the id is a
// positive number first or test IsSaved on the result.
CDispatchVehicle* CRZTMSSmartDispatchVehicleSubDlg::FindVehicleById(const CString& id) const
{
    for (const auto& vehicle : m_vehicles)
        if (CompareDigitStrings(vehicle->GetId().str(), id.str()) == 0)
            return vehicle.get();
    return nullptr;
}

// A plain scan over the few vehicles on show. The map's keys are const pointers, but the vehicles
// themselves are owned as non-const by m_vehicles, so the cast is allowed.
CDispatchVehicle* CRZTMSSmartDispatchVehicleSubDlg::FindVehicleByKey(uint64_t key) const
{
    for (const auto& [vehicle, own] : m_keys)
        if (own == key)
            return const_cast<CDispatchVehicle*>(vehicle);
    return nullptr;
}

// Compares addresses, not contents: only a record that lives inside a vehicle is found, and a null
// record gives null.
CDispatchVehicle* CRZTMSSmartDispatchVehicleSubDlg::VehicleOfRecord(const CRZTable* record) const
{
    for (const auto& vehicle : m_vehicles)
        if (&vehicle->m_record == record)
            return vehicle.get();
    return nullptr;
}

void CRZTMSSmartDispatchVehicleSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    const std::string api = GetParamValue(reply, "api");
    const std::string tag = GetParamValue(reply, "tag");
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (tag.empty() || items == nullptr)
        return;
    // Load requests carry tags of their own and are checked first; the other two replies are known
    // by the table name they were sent with.
    if (m_pending.count(tag) != 0) {
        ApplyLoadReply(tag, items);
    } else if (tag == m_tableName.str()) {
        AfterRequest(m_tableName, api.c_str(), items);
        for (const auto& child : items->children)
            if (child->name == "item")
                UpdateVehicleFromReply(child.get());
    } else if (tag == m_goodsTable.str()) {
        ApplyRemovalReply(items);
    }
}

void CRZTMSSmartDispatchVehicleSubDlg::OnSaveFinished(int /*code*/, const char* tag, const char* /*api*/)
{
    // A good reply has taken its request out already; what is left failed somewhere.
    if (tag != nullptr && m_pending.count(tag) != 0)
        GiveBackLoad(tag);
}

void CRZTMSSmartDispatchVehicleSubDlg::UpdateVehicleFromReply(CAPPParamItem* item)
{
    const CString id = item->GetChildValue("id").c_str();
    // Without a positive id the lookup is skipped and the plate decides below.
    CDispatchVehicle* vehicle = IsPositiveIntString(id.str()) ? FindVehicleById(id) : nullptr;
    if (vehicle == nullptr) {
        // The insert of a picked vehicle: the one of that plate still waiting for its id.
        const CString plate = item->GetChildValue("vehicle_number").c_str();
        for (const auto& candidate : m_vehicles)
            if (!candidate->IsSaved() && candidate->m_record.GetValue("vehicle_number") == plate) {
                vehicle = candidate.get();
                break;
            }
    }
    if (vehicle == nullptr)
        return;
    // RemoveVehicle frees the vehicle, so the method must end here.
    if (item->GetChildValue("is_deleted") == "1" || item->GetChildValue("is_invalid") == "1") {
        RemoveVehicle(vehicle);
        return;
    }
    // Only a vehicle still waiting for its id takes its record from the reply. A saved one keeps
    // its record and has just its goods filled again.
    if (!vehicle->IsSaved()) {
        vehicle->m_record.LoadFromItem(item);
        vehicle->ReadCapacities();
    }
    vehicle->FillGoods(item, m_goodsTable.str().c_str());
    // The page is told even though the vehicle is the same one, because a fresh id turns CanLoad
    // from false to true.
    if (vehicle == m_current) {
        (void)UpdateFillBar("max_volume");
        (void)UpdateFillBar("max_weight");
        if (m_page != nullptr)
            m_page->SetCurrentVehicle(vehicle);
    }
}

void CRZTMSSmartDispatchVehicleSubDlg::ShowVehicle(CDispatchVehicle* vehicle)
{
    if (vehicle != nullptr) {
        // Capacities and sums are brought up to date before the page and the goods pane are told,
        // so both see current figures. Null skips this and tells them that no vehicle is shown.
        vehicle->ReadCapacities();
        RecomputeLoaded(vehicle);
    }
    if (m_page != nullptr)
        m_page->SetCurrentVehicle(vehicle);
    if (m_info != nullptr)
        m_info->SetVehicle(vehicle);
}

// The sums are those of the given vehicle, but the bars are drawn from m_current. For any other
// vehicle only its sums change.
void CRZTMSSmartDispatchVehicleSubDlg::RecomputeLoaded(CDispatchVehicle* vehicle)
{
    if (vehicle != nullptr)
        vehicle->SumGoods();
    (void)UpdateFillBar("max_volume");
    (void)UpdateFillBar("max_weight");
}

int CRZTMSSmartDispatchVehicleSubDlg::UpdateFillBar(const char* name)
{
    if (m_current == nullptr)
        return 0;
    // Any name other than "max_weight" is treated as volume.
    const bool weight = std::string(name) == "max_weight";
    const int n = weight ? FillPercent(m_current->m_loadedWeight, m_current->m_maxWeight)
                         : FillPercent(m_current->m_loadedVolume, m_current->m_maxVolume);
    CProgressCtrl& bar = weight ? m_weightBar : m_volumeBar;
    if (bar.GetSafeHwnd() != nullptr)
        (void)bar.SetPos(n);
    // Bar and text come from the same number: 25 sets the bar to 25 of 100 and the text to "25%".
    // The text item is optional.
    if (CControlItem* percent = FindItem(weight ? "percent_weight" : "percent_volume"))
        percent->SetValue(CString(std::to_string(n).c_str()) + "%");
    return n;
}

int CRZTMSSmartDispatchVehicleSubDlg::OnCommandId(int code, int id)
{
    // The two list commands report 1 as handled; all others are left to the base class.
    switch (id) {
    case kCmdAdd:
        PickVehicles();
        return 1;
    case kCmdRefresh:
        QueryVehicles();
        return 1;
    default:
        return CMyDialog::OnCommandId(code, id);
    }
}
