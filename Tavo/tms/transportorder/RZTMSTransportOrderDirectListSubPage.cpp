/*
 * Splits the goods records shared with the info page over two grids by their is_truck_delivery
 * value. Activating a row posts a request and leaves the row where it is; ApplyRowsToList then
 * loads the reply into the shared records, and ReloadPage deals them out again. Both lists borrow
 * their records, so refilling them frees nothing. Whether the save button is enabled follows from
 * the is_truck_dirty marks on the records, which UpdateDirtyFlag condenses into m_truckDirty.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <unordered_map>

namespace
{

// Margins BuildItems measures from; the lists start another 40 units below the top margin.
constexpr int kTruckTopMargin = 20;
constexpr int kTruckLeftMargin = 10;

// The number a digit string spells, as the key of an id index.
std::string TruckDigitsKey(const std::string& digits)
{
    // Drops leading zeros without converting to a number, so the length of an id does not matter:
    // "0042" becomes "42". A text of zeros alone, or an empty one, becomes "0".
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

// The order's header values the page keeps for printing, before and after the trip's.
constexpr PrintedHeaderField kTruckSums[] = {
    {"id", "id", ""},
    {"s_total_fee", "float", ""},
    {"profit", "float", ""},
    {"collection_fee_sum", "float", ""},
    {"collect_freight", "float", ""},
    {"back_money", "float", ""},
};
constexpr PrintedHeaderField kTruckFees[] = {{"oil_card", "float", "油卡"}};

} // namespace

CRZTMSTransportOrderDirectListSubPage::CRZTMSTransportOrderDirectListSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderSubPage(pParentWnd)
{
    m_tableName = kTable;
    m_printType = "ltll_goods_list_white";
    m_mainListName = kTruckList;
}

BOOL CRZTMSTransportOrderDirectListSubPage::OnInitDialog()
{
    // The items are built before the base class initialises the page, and the buttons are set
    // last, when the save button can be found by its id.
    BuildItems();
    CRZTMSTransportOrderSubPage::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

CControlItem* CRZTMSTransportOrderDirectListSubPage::AddGoodsList(const char* name, const char* caption,
                                                                  const CRect& rect)
{
    CControlItem* list =
        NewListItem(name, "RZ_SHIPPING_ORDER", "uk_table_rz_transport_order_relate_goods", caption);
    // 0x100: the page names its columns (BuildListColumns), not the whole UI table.
    list->fmt =
        kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtColumnList | kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    // The caption stands in a strip of 20 units directly above the grid, so the rectangle passed
    // in needs that much room over it.
    list->name_rc.SetRect(rect.left, rect.top - 20, rect.left + 100, rect.top);
    list->value_rc = rect;
    AddItem(list);
    CreateItem(list);
    // The lists show the info page's records; they never free them.
    if (CRZTableContainer* records = GetOrAddTableContainer(*list))
        records->m_borrowsRecords = true;
    if (HasPermission("rz_ui_table_mg"))
        AddLayoutButtons(list, true);
    AlignListColumns(list);
    return list;
}

void CRZTMSTransportOrderDirectListSubPage::BuildItems()
{
    // With the default width of 1398 a fifth is (1398 - 30) / 5 = 273. The left list takes two
    // fifths, from 10 to 556, and the right one three, from 569 to 1388, which keeps the margin of
    // 10 at the right edge. The rounding rest goes into the gap between them.
    const auto [width, height] = RequestedSizeOr(*this, 1398, 738);
    const int left = kTruckLeftMargin;
    const int top = kTruckTopMargin + 40;
    const int fifth = (width - (2 * left + 10)) / 5;
    const int rightColumn = width - 3 * fifth - left;

    if (CControlItem* heading =
            AddPrintedHeaderForm(kTable, kTruckSums, kTruckFees, kPaletteDarkSlateGreyText))
        heading->SetFontSpec("微软雅黑", 20, 600, FALSE, FALSE);

    (void)AddGoodsList(kTruckList, "货物列表:", CRect(left, top, left + 2 * fifth, height - kBottomBand));
    CControlItem* delivery =
        AddGoodsList(kDeliveryList,
                     "大车送货列表:", CRect(rightColumn, top, rightColumn + 3 * fifth, height - kBottomBand));
    AddExcelButtons(delivery, 1, 0, 0, kCmdExportWorkbook, 311, 0, true);
}

void CRZTMSTransportOrderDirectListSubPage::BuildListColumns(CControlItem* list)
{
    // Other lists get no columns from here. The name test comes first, so the layout is looked up
    // just for the page's own two lists.
    if (list == nullptr || (list->name != kTruckList && list->name != kDeliveryList))
        return;
    // Without a layout for the list's UI table no column can be added, and the list stays without
    // them.
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    for (const char* name : {"number", "dest_station_name", "goods_name", "package_name", "piece", "weight",
                             "volume", "consignee_address", "collect", "collection_fee", "consignee_name",
                             "consignee_contact", "consignee_phone", "remark"})
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTransportOrderDirectListSubPage::ReloadPage()
{
    CControlItem* truck = FindItem(kTruckList);
    CControlItem* delivery = FindItem(kDeliveryList);
    CMyListCtrl* truckGrid = ListGridOf(truck);
    CMyListCtrl* deliveryGrid = ListGridOf(delivery);
    // Both grids have to exist before anything is emptied; otherwise a record could lose its place
    // in one list and find no other to go to.
    if (truckGrid == nullptr || deliveryGrid == nullptr)
        return;
    // The grid rows go before the containers' lists, so that no row is left showing a record its
    // list has already dropped.
    truckGrid->DeleteAllItems();
    deliveryGrid->DeleteAllItems();
    for (CControlItem* list : {truck, delivery})
        if (CRZTableContainer* records = FindTableContainer(list->name))
            records->ClearList();
    // Without the shared goods both lists simply stay empty, and the flag and buttons below are
    // still brought up to date.
    if (m_goods != nullptr) {
        truckGrid->BeginUpdate();
        deliveryGrid->BeginUpdate();
        // Exactly "1" sends a record to the delivery list. An empty or other value leaves it with
        // the truck's goods, so no record is lost between the two.
        for (CRZTable* record : m_goods->Records())
            (void)AddRecordToList(record, record->GetValue("is_truck_delivery") == "1" ? delivery : truck,
                                  -1);
        truckGrid->EndUpdate();
        deliveryGrid->EndUpdate();
    }
    UpdateDirtyFlag();
    UpdateButtons();
}

void CRZTMSTransportOrderDirectListSubPage::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    CRZTable* record = list != nullptr ? GetCurrentRecord(list) : nullptr;
    if (record == nullptr)
        return;
    // Goods that have arrived may not change lists any more; the user is told to withdraw the
    // arrival confirmation first.
    if (record->GetValue("transport_order_state") == "arrived") {
        ShowWarning("该票货物已经到货，不能做大货送货处理，请取消【到货确认】后再操作！");
        return;
    }
    const CString id = record->GetValue("id");
    // A record without a positive id cannot be named to the service, so nothing is sent for it.
    // The list the row stands in decides the direction: a row of the delivery list is unset, one
    // of the truck list is set.
    if (IsPositiveIntString(id.str()) && (list->name == kTruckList || list->name == kDeliveryList)) {
        CAPPParamItem params;
        CAPPParamItem* items = params.AddArray("items");
        items->AddObject("item")->AddChild("id", id.str());
        (void)PostSave(list->name == kDeliveryList ? "/api/unsetTruckDelivery" : "/api/setTruckDelivery",
                       list->name, &params, kFlagQuiet);
    }
    UpdateDirtyFlag();
    UpdateButtons();
}

void CRZTMSTransportOrderDirectListSubPage::ApplyRowsToList(CControlItem* list, CAPPParamItem* items)
{
    // A reply for an unknown list or one without rows changes nothing and causes no reload.
    if (list == nullptr || items == nullptr || FindTableContainer(list->name) == nullptr)
        return;
    // The reply's ids may be written with leading zeros: they are matched as whole numbers. A save
    // sends the rows of both lists, so its answer is matched against both.
    std::unordered_map<std::string, CRZTable*> byId;
    for (const char* name : {kTruckList, kDeliveryList})
        if (CRZTableContainer* records = FindTableContainer(name))
            for (CRZTable* record : records->Records()) {
                // For ids that spell the same number, emplace keeps the first record found; the
                // truck list is searched before the delivery list.
                const std::string id = record->GetValue("id").str();
                if (IsPositiveIntString(id))
                    byId.emplace(TruckDigitsKey(id), record);
            }
    for (const auto& item : items->children) {
        const std::string id = item->GetChildValue("id");
        if (item->name != "item" || !IsPositiveIntString(id))
            continue;
        // Reply rows whose id is on neither list are passed over. A match is loaded into the
        // shared record itself, so the info page's record changes too.
        const auto found = byId.find(TruckDigitsKey(id));
        if (found != byId.end())
            found->second->LoadFromItem(item.get());
    }
    // Because the records are shared, the reload goes through the owner dialog where there is one.
    // A page standing alone reloads itself, which moves the row to its new list.
    if (m_ownerDialog != nullptr)
        m_ownerDialog->ReloadOtherPages(nullptr);
    else
        ReloadPage();
}

void CRZTMSTransportOrderDirectListSubPage::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZTMSTransportOrderSubPage::OnSaveFinished(code, tag, api);
    // The marks are cleared after a save with code 0. On a failure they stay, and so the save
    // button stays enabled for another try.
    if (code == 0)
        ClearDirtyFlags();
    UpdateButtons();
}

void CRZTMSTransportOrderDirectListSubPage::SaveForm(int /*code*/, int /*id*/)
{
    if (m_goods == nullptr || ListGridOf(FindItem(kTruckList)) == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    // Sends the goods of both lists, changed or not, as pairs of id and delivery mark. Records
    // without a positive id are left out, and when none remains there is no request.
    for (const CRZTable* record : m_goods->Records()) {
        if (!IsPositiveIntString(record->GetValue("id").str()))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record->GetValue("id").str());
        item->AddChild("is_truck_delivery", record->GetValue("is_truck_delivery").str());
    }
    if (!items->children.empty())
        (void)PostSave("/api/updateRZTransportOrderRelateGoods", kTruckList, &params, 0);
}

void CRZTMSTransportOrderDirectListSubPage::UpdateButtons()
{
    EnableItemById(kCmdSave, m_truckDirty != 0 ? TRUE : FALSE);
}

void CRZTMSTransportOrderDirectListSubPage::UpdateDirtyFlag()
{
    // Starts from clean and stops at the first marked row, since one is enough to enable saving. A
    // list whose grid does not exist yet is skipped.
    m_truckDirty = 0;
    for (const char* name : {kTruckList, kDeliveryList}) {
        const CMyListCtrl* grid = ListGridOf(FindItem(name));
        if (grid == nullptr)
            continue;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            if (record != nullptr && record->GetValue("is_truck_dirty") == "1") {
                m_truckDirty = 1;
                return;
            }
        }
    }
}

void CRZTMSTransportOrderDirectListSubPage::ClearDirtyFlags()
{
    // Resets the marks on the shared records as well as the page's own flag; with the flag alone,
    // the next UpdateDirtyFlag would set it again.
    for (const char* name : {kTruckList, kDeliveryList})
        if (CRZTableContainer* records = FindTableContainer(name))
            for (CRZTable* record : records->Records())
                record->SetValue("is_truck_dirty", "0");
    m_truckDirty = 0;
}
