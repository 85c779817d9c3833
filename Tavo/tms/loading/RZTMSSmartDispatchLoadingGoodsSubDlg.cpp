/*
 * Shows the goods loaded on the current vehicle in a check-box list and, in transport-order mode,
 * a header with two stations and a strip of unloading-point tabs that filter the list. SetVehicle
 * brings in a vehicle, rebuilds or merges the tabs and ends in SelectSiteTab or FillGoodsRows,
 * which fill the rows. The rows hold pointers to records that stay with the vehicle, and unloading
 * hands those pointers to m_vehiclePane. The list is made by the first OnLayout that has a window,
 * and until then SetVehicle does nothing. Tab captions are GBK while the records hold UTF-8, so
 * station names are converted whenever they pass between the two.
 */
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingGoodsSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/ButtonStyle.h"
#include "Tavo/controls/MyPushButton.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/pickers/SelectDestStationDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/loading/DispatchVehicle.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchVehicleSubDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include "platform/gdi/PaintDC.h"

#include <algorithm>
#include <set>
#include <string>

namespace
{

// The list's caption line: its caption and the layout buttons.
constexpr int kCaptionLine = 24;
// The name of the tab that shows everything. Station tabs are named "site_" plus a number, so no
// station can be taken for it, whatever its caption.
constexpr const char* kAllTab = "all";
// Unloading-point tabs: the usual width, the room beside the caption, and the widest a long
// station name makes one (beyond it the name is elided).
constexpr int kTabWidth = 100;
constexpr int kTabPadding = 16;
constexpr int kTabMaxWidth = 180;
constexpr int kTabGap = 2;

// BuildListColumns adds the columns in this order and looks each name up in the goods table's
// definition.
constexpr const char* kGoodsColumns[] = {
    "number",          "dest_station",      "goods_name",      "package_name",      "r_piece",
    "r_weight",        "r_volume",          "split_type",      "receipt_require",   "consignor_name",
    "consignee_name",  "consignee_contact", "consignee_phone", "consignee_address", "consignor_contact",
    "consignor_phone", "consignor_address", "remark",          "accept_date"};

// The conversion works in place, so it is done on a copy and the record's own text stays UTF-8.
CString ToGbkText(const CString& utf8)
{
    CString text = utf8;
    Utf8ToGbk(text);
    return text;
}

// Turns a tab's caption back into the form in which the records can be compared with it.
CString ToUtf8Text(const CString& gbk)
{
    CString text = gbk;
    GbkToUtf8(text);
    return text;
}

// Null also for a tab whose window has not been created yet, so callers test the result instead of
// the tab.
CMyPushButton* TabButton(const CControlItem* tab)
{
    return tab != nullptr ? dynamic_cast<CMyPushButton*>(tab->window) : nullptr;
}

// As wide as the tab's caption needs in its own font, within the usual width and the cap.
int SiteTabWidth(const CControlItem& tab)
{
    // A caption 60 pixels wide gives 76 and is raised to 100, one of 110 gives 126, and one of 200
    // gives 216 and is cut to 180.
    CFont font;
    if (!CreateRecipeFont(font, tab.name_font_size, tab.name_font_weight, tab.name_font_name.GetString()))
        return kTabWidth;
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&font);
    const int text = dc.GetTextExtent(tab.displayname).cx;
    // The font must be out of the device context before it is destroyed at the end of the
    // function.
    dc.SelectObject(old);
    return std::clamp(text + kTabPadding, kTabWidth, kTabMaxWidth);
}

} // namespace

CRZTMSSmartDispatchLoadingGoodsSubDlg::CRZTMSSmartDispatchLoadingGoodsSubDlg(CWnd* pParentWnd)
    : CRZSubSheetPage(pParentWnd)
{
    // The name serves three purposes: the header item's name, the check in OnItemChanged that an
    // edited field belongs to the header, and the tag by which OnSaveFinished knows its save.
    m_tableName = "RZ_TRANSPORT_ORDER";
    m_mainListName = kList;
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::BuildHeader()
{
    // Room for the combo row and, below it, the tabs, which OnLayout puts 30 to 54 pixels under
    // the top margin.
    m_headerHeight = m_topMargin + 80;
    auto* header = new CControlItem;
    header->name = m_tableName;
    header->type = "table";
    header->db_type = "table";
    header->value_font_name = "微软雅黑";
    header->AddItem("id", "", "", "id", "", 0);
    AddDepartmentItem(header);
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transport_order");
    int x = m_leftMargin;
    for (const char* name : {"dispatch_station_name", "dest_station_name"}) {
        auto* combo = new CControlItem;
        combo->name = name;
        // Each call returns the x for the next item, so the second combo follows the first and the
        // button follows both.
        x = ApplyColumnDef(combo, layout, "combo", x, m_topMargin, 70, 120, 28, true);
        combo->fmt |= kFmtComboSelectFirst;
        header->AddChild(combo);
    }
    if (CControlItem* origin = header->FindItemSz("dispatch_station_name"))
        origin->default_value = SessionOrDefaults().departmentName;
    AddItem(header);
    CString caption;
    if (!caption.LoadString(172))
        caption = "添加卸货点";
    (void)AddButtonItem("small_button", caption, kCmdAddPoint, x + 4, m_topMargin + 2, 80, 24);
    // An empty group that becomes the parent of the tabs. It exists only in transport-order mode;
    // elsewhere Strip() finds nothing and the tab methods do no work.
    auto* strip = new CControlItem;
    strip->name = kStrip;
    strip->type = "group";
    AddItem(strip);
}

BOOL CRZTMSSmartDispatchLoadingGoodsSubDlg::OnInitDialog()
{
    // BuildHeader only adds items and creates no windows for them, so it has to run before the
    // base class initialises the dialog.
    if (IsTransportOrderMode())
        BuildHeader();
    CRZSubSheetPage::OnInitDialog();
    if (IsTransportOrderMode()) {
        // AddUnloadingPoint later passes this value on to the station picker.
        m_record.SetValue("transport_type", "ltll");
        FillAddressBookCombo("dispatch_station_name", "transport", "dispatch_station_name", nullptr,
                             CString(), 1);
        QueryDepartmentsByType("dest_station_name");
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("uk_table_rz_transport_order_relate_goods");
    for (const char* column : kGoodsColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::OnColumnsBuilt()
{
    // Selecting the pressed tab again refills the rows under its filter once the columns have been
    // rebuilt. Without a pressed tab nothing is refilled.
    if (CControlItem* pressed = PressedTab())
        SelectSiteTab(pressed);
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    // The list's caption line (its caption and layout buttons) stands above it inside the pane,
    // also in the modes without a header row.
    const int top = std::max(m_headerHeight + m_topMargin, m_topMargin + kCaptionLine);
    CControlItem* list = FindItem(kList);
    // Creation waits for a window, and later layouts find the list and only move it.
    if (list == nullptr && GetSafeHwnd() != nullptr) {
        list = NewListItem(kList, "RZ_TRANSPORT_ORDER_RELATE_GOODS",
                           "uk_table_rz_transport_order_relate_goods", "货物列表:");
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        // The rectangles are set before CreateItem so that the control is created in its place;
        // the block below sets them again on every layout.
        list->name_rc.SetRect(m_leftMargin, top - 22, m_leftMargin + 120, top);
        list->value_rc.SetRect(m_leftMargin, top, client.Width() - 1, client.Height() - m_buttonMargin[2]);
        AddItem(list);
        CreateItem(list);
        AlignListColumns(list);
    }
    if (list != nullptr) {
        // The caption takes the 22 pixels above the list. With a top margin of 10 and no header
        // the top is 34, not 10, so the caption gets 12 to 34 and stays inside the pane.
        list->name_rc.SetRect(m_leftMargin, top - 22, m_leftMargin + 120, top);
        list->value_rc.SetRect(m_leftMargin, top, client.Width() - 1, client.Height() - m_buttonMargin[2]);
        AddLayoutButtons(list, true);
    }
    int x = m_leftMargin;
    // Tabs are laid out in the order they were added, so the one for all goods, added first,
    // stands leftmost.
    for (CControlItem* tab : SiteTabs()) {
        const int width = SiteTabWidth(*tab);
        // A push button stands at its caption rectangle; the value rectangle is its face.
        tab->name_rc.SetRect(x, m_topMargin + 30, x + width, m_topMargin + 54);
        tab->value_rc.SetRect(0, 0, width, 24);
        x += width + kTabGap;
    }
    CRZSubSheetPage::OnLayout();
}

CControlItem* CRZTMSSmartDispatchLoadingGoodsSubDlg::Strip() const
{
    return FindItem(kStrip);
}

CMyListCtrl* CRZTMSSmartDispatchLoadingGoodsSubDlg::GoodsGrid() const
{
    return ListGridOf(FindItem(kList));
}

// The vector is a copy, so a loop over it does not depend on the strip's own list, but the items
// still belong to the strip and are gone after DeleteSiteTabs.
std::vector<CControlItem*> CRZTMSSmartDispatchLoadingGoodsSubDlg::SiteTabs() const
{
    const CControlItem* strip = Strip();
    return strip != nullptr ? strip->GetChildren() : std::vector<CControlItem*>{};
}

CControlItem* CRZTMSSmartDispatchLoadingGoodsSubDlg::PressedTab() const
{
    for (CControlItem* tab : SiteTabs())
        if (const CMyPushButton* button = TabButton(tab); button != nullptr && button->IsSelected())
            return tab;
    return nullptr;
}

// Adds an unpressed tab; selecting it is left to the caller. Returns null where there is no strip,
// which SelectSiteTab accepts.
CControlItem* CRZTMSSmartDispatchLoadingGoodsSubDlg::AddSiteTab(const CString& caption, const CString& name)
{
    CControlItem* strip = Strip();
    if (strip == nullptr)
        return nullptr;
    auto* tab = new CControlItem;
    tab->type = "push_button";
    tab->name = name;
    tab->displayname = caption;
    // The id doubles as the command id and has to stay within kFirstTabId to kLastTabId for
    // OnCommandId to react to it. Callers build the tab's name from the same counter before this
    // increment, so name and id carry the same number.
    tab->id = m_nextTabId++;
    ApplyButtonStyle("main_tab_button", *tab);
    strip->AddChild(tab);
    if (GetSafeHwnd() != nullptr)
        (void)item_windows::CreateControls(*tab, this, 0);
    // The tab has no rectangle of its own until OnLayout has measured its caption.
    RecalcLayout();
    return tab;
}

CControlItem* CRZTMSSmartDispatchLoadingGoodsSubDlg::FindSiteTab(const CString& caption) const
{
    for (CControlItem* tab : SiteTabs())
        if (tab->displayname == caption)
            return tab;
    return nullptr;
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::DeleteSiteTabs()
{
    if (CControlItem* strip = Strip())
        strip->DeleteChildren();
    // Numbering can start over only because no tab is left that could share an id or a name.
    m_nextTabId = kFirstTabId;
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::RebuildSiteTabs()
{
    if (Strip() == nullptr)
        return;
    DeleteSiteTabs();
    // Without a vehicle not even the tab for all goods is shown.
    if (m_vehicle == nullptr) {
        RecalcLayout();
        return;
    }
    (void)AddSiteTab("全部", kAllTab);
    // Keeps the stations already given a tab, in UTF-8. Goods for A, B, A and one without a
    // station give two station tabs, A and B, in the order first met.
    std::set<std::string> met;
    for (const CRZTable* goods : m_vehicle->m_goods.Records()) {
        const CString station = goods->GetValue("dest_station_name");
        if (station.IsEmpty() || !met.insert(station.str()).second)
            continue;
        (void)AddSiteTab(ToGbkText(station), CString("site_") + std::to_string(m_nextTabId).c_str());
    }
}

// Only adds what is missing, so the pressed tab and points added by hand that have no goods yet
// survive a refresh of the same vehicle. A tab whose goods are all gone stays too.
void CRZTMSSmartDispatchLoadingGoodsSubDlg::MergeSiteTabs()
{
    if (Strip() == nullptr || m_vehicle == nullptr)
        return;
    if (FindSiteTab("全部") == nullptr)
        (void)AddSiteTab("全部", kAllTab);
    std::set<std::string> met;
    for (const CRZTable* goods : m_vehicle->m_goods.Records()) {
        const CString station = goods->GetValue("dest_station_name");
        if (station.IsEmpty() || !met.insert(station.str()).second)
            continue;
        const CString caption = ToGbkText(station);
        if (FindSiteTab(caption) == nullptr)
            (void)AddSiteTab(caption, CString("site_") + std::to_string(m_nextTabId).c_str());
    }
}

// Empties the grid and fills it from the vehicle's goods; with no vehicle it just ends up empty.
// The station must be UTF-8, as in the records, and is ignored when all is set.
void CRZTMSSmartDispatchLoadingGoodsSubDlg::FillGoodsRows(const CString& station, bool all)
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    // The rows show the vehicle's own records; the vehicle keeps them.
    for (int pos = grid->GetItemCount() - 1; pos >= 0; --pos)
        (void)grid->SetItemData(grid->GetRowId(pos), nullptr);
    // The record pointers were cleared beforehand, so no row being deleted still refers to a
    // record the vehicle keeps.
    grid->DeleteAllItems();
    if (m_vehicle != nullptr) {
        for (CRZTable* goods : m_vehicle->m_goods.Records()) {
            if (!all && goods->GetValue("dest_station_name") != station)
                continue;
            const int rowId = item_windows::InsertListRow(*list, goods, -1);
            // A row id of 0 means that no row was added, so there is nothing to attach the record
            // to.
            if (rowId == 0)
                continue;
            (void)grid->SetItemData(rowId, goods);
            FormatRow(grid, rowId, goods);
        }
    }
    grid->EndUpdate();
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::SelectSiteTab(CControlItem* tab)
{
    // Releases every other tab, so at most one is pressed; a null tab releases them all.
    for (CControlItem* other : SiteTabs())
        if (CMyPushButton* button = TabButton(other))
            button->SetSelected(other == tab ? TRUE : FALSE);
    if (GoodsGrid() == nullptr || m_vehicle == nullptr || tab == nullptr)
        return;
    const CString station = ToUtf8Text(tab->displayname);
    const bool all = tab->name == kAllTab;
    // The choice is kept with the vehicle, where an empty text stands for all unloading points.
    m_vehicle->m_unloadingPoint = all ? CString() : station;
    FillGoodsRows(station, all);
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::SetVehicle(CDispatchVehicle* vehicle)
{
    // The vehicle is not remembered in this case either, so the call has to be repeated once the
    // list exists.
    if (GoodsGrid() == nullptr)
        return;
    if (vehicle != nullptr)
        if (CControlItem* header = FindItem(m_tableName))
            item_windows::SetValuesFromRecord(*header, &vehicle->m_record);
    // The same vehicle again means its goods may have changed, and its tabs are kept; another
    // vehicle or none gets a fresh strip.
    if (vehicle != nullptr && vehicle == m_vehicle) {
        MergeSiteTabs();
    } else {
        m_vehicle = vehicle;
        RebuildSiteTabs();
    }
    // After a rebuild no tab is pressed, so the name falls back to the tab for all goods. After a
    // merge the pressed tab is found again and its filter applied anew.
    const CControlItem* pressed = PressedTab();
    const CString wanted = pressed != nullptr ? pressed->name : CString(kAllTab);
    CControlItem* target = nullptr;
    for (CControlItem* tab : SiteTabs())
        if (tab->name == wanted) {
            target = tab;
            break;
        }
    // Modes without a strip and a null vehicle have no tab to select; the rows are then filled
    // directly, unfiltered.
    if (target != nullptr)
        SelectSiteTab(target);
    else
        FillGoodsRows(CString(), true);
    UpdateButtons();
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::AddUnloadingPoint()
{
    CSelectDestStationDlg picker(this);
    const CSize size = FitSizeToScreen(400, 320);
    picker.SetDialogSize(size.cx, size.cy);
    picker.transport_type = m_record.GetValue("transport_type");
    if (picker.DoModal() != IDOK || picker.station_name.IsEmpty())
        return;
    // Converted first, since the tabs' captions it is compared with are GBK.
    const CString caption = ToGbkText(picker.station_name);
    int points = 0;
    for (const CControlItem* tab : SiteTabs()) {
        if (tab->name == kAllTab)
            continue;
        if (tab->displayname == caption) {
            (void)ShowWarning("该卸货点已经存在！");
            return;
        }
        ++points;
    }
    // The count covers every station tab, including those made from loaded goods, not just points
    // added by hand. A station that already has a tab is reported as such before the limit is
    // looked at.
    if (points >= kMaxPoints) {
        (void)ShowWarning("卸货点最多4个！");
        return;
    }
    // The vehicle may have changed while the picker was open; the point goes to the one shown.
    if (m_vehicle == nullptr)
        return;
    SelectSiteTab(AddSiteTab(caption, CString("site_") + std::to_string(m_nextTabId).c_str()));
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // A vehicle already saved gets a changed station stored at once; for an unsaved one nothing is
    // posted. The parent check keeps out fields of the same name outside this header.
    if (item != nullptr && m_vehicle != nullptr && m_vehicle->IsSaved() &&
        (item->name == "dispatch_station_name" || item->name == "dest_station_name") &&
        item->parent != nullptr && item->parent->name == m_tableName) {
        CAPPParamItem params;
        CAPPParamItem* saved = params.AddArray("items")->AddObject("item");
        // Only the id and the one changed field are sent, so the other station is not part of the
        // request.
        saved->AddChild("id", m_vehicle->GetId().str());
        saved->AddChild(item->name.str(), item->GetValue().str());
        (void)PostSave("/api/updateRZTransportOrderBase", m_tableName, &params, 0);
    }
    CRZSubSheetPage::OnItemChanged(code, id);
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    // Replies to other saves carry another tag and leave the header alone; the null test must come
    // before the comparison.
    if (code != 0 || tag == nullptr || m_tableName != tag)
        return;
    if (CControlItem* header = FindItem(m_tableName))
        item_windows::Enable(*header, TRUE);
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::UpdateButtons()
{
    // The workbench page is told first, even when this pane has no vehicle.
    if (m_page != nullptr)
        m_page->UpdateButtons();
    const BOOL enable = m_vehicle != nullptr ? TRUE : FALSE;
    EnableItemById(kCmdAddPoint, enable);
    for (const char* name : {"dispatch_station_name", "dest_station_name"})
        EnableItem(m_tableName, name, enable);
}

int CRZTMSSmartDispatchLoadingGoodsSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAddPoint) {
        AddUnloadingPoint();
        return 1;
    }
    // Ids in this range are reserved for tabs and count as handled even when no tab has that id
    // any more.
    if (id >= kFirstTabId && id <= kLastTabId) {
        for (CControlItem* tab : SiteTabs())
            if (tab->id == id) {
                SelectSiteTab(tab);
                break;
            }
        return 1;
    }
    return CRZSubSheetPage::OnCommandId(code, id);
}

// Activating a row and opening it both take the goods off the vehicle; neither shows a document.
void CRZTMSSmartDispatchLoadingGoodsSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    UnloadSelectedGoods();
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::OpenRow(WPARAM /*cell*/, LPARAM /*listId*/)
{
    UnloadSelectedGoods();
}

// Counts the rows in the grid, so it follows the pressed tab's filter.
int CRZTMSSmartDispatchLoadingGoodsSubDlg::GetGoodsCount() const
{
    const CMyListCtrl* grid = GoodsGrid();
    return grid != nullptr && m_vehiclePane != nullptr ? grid->GetItemCount() : 0;
}

int CRZTMSSmartDispatchLoadingGoodsSubDlg::HasSelectedGoods() const
{
    const CMyListCtrl* grid = GoodsGrid();
    return grid != nullptr && m_vehiclePane != nullptr && grid->GetSelectedItem() != 0 ? 1 : 0;
}

int CRZTMSSmartDispatchLoadingGoodsSubDlg::ContainsWaybill(const CRZTable& record) const
{
    const CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr || m_vehiclePane == nullptr)
        return 0;
    // The waybill's id is compared with each row's shipping_order_id, not with the id of the goods
    // record. An id that is not a positive integer matches no row, so a record without an id is
    // not taken for one that is loaded.
    const std::string id = record.GetValue("id").str();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* goods = grid->GetItemData(grid->GetRowId(pos));
        if (goods != nullptr && CompareDigitStrings(goods->GetValue("shipping_order_id").str(), id) == 0 &&
            IsPositiveIntString(id))
            return 1;
    }
    return 0;
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::UnloadSelectedGoods()
{
    const CMyListCtrl* grid = GoodsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    // Row id 0 stands for no selection.
    if (rowId == 0 || m_vehiclePane == nullptr)
        return;
    (void)m_vehiclePane->RemoveGoods(grid->GetItemData(rowId));
}

void CRZTMSSmartDispatchLoadingGoodsSubDlg::UnloadCheckedGoods()
{
    const CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr || m_vehiclePane == nullptr)
        return;
    // The ticked records are gathered first and removed in one call after the loop, so removal
    // cannot shift the positions still being walked. The list holds the vehicle's own record
    // pointers, not copies.
    std::vector<const CRZTable*> ticked;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (const CRZTable* goods = grid->GetItemData(rowId);
            goods != nullptr && grid->GetCheck(rowId, 0) != 0)
            ticked.push_back(goods);
    }
    (void)m_vehiclePane->RemoveGoodsList(ticked);
}
