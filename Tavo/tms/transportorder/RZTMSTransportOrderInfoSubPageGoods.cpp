// The info page's loaded waybills: added through the goods picker, filled from replies, removed
// on the service or locally, ordered by address, edited in place, and the fee sums they give.

#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/goodspicker/PickStowedGoods.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/PickedWaybills.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/TransportOrderShares.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Orders by destination station first and by consignee address within one station. Two records
// equal in both give false either way round, which keeps this a strict ordering as
// std::stable_sort requires.
bool CompareByAddress(const CRZTable* left, const CRZTable* right)
{
    const int byCity = left->GetValue("dest_station").Compare(right->GetValue("dest_station"));
    if (byCity != 0)
        return byCity < 0;
    return left->GetValue("consignee_address").Compare(right->GetValue("consignee_address")) < 0;
}

// Turns a stock row, whose id is the waybill's own, into a row of this order. A row with id 57 and
// no shipping_order_id ends up with shipping_order_id 57 and no id. Dropping the id matters later:
// DeleteRecord takes a positive id as a row the service holds, and this one isn't saved yet. The
// copy has to come before the removal.
void CRZTMSTransportOrderInfoSubPage::NormaliseStockRecord(CRZTable& record)
{
    if (record.GetValue("shipping_order_id").IsEmpty())
        record.SetValue("shipping_order_id", record.GetValue("id"));
    record.RemoveValue("id");
    record.RemoveValue("is_truck_delivery");
    record.SetValue("r_piece", record.GetValue("piece"));
    record.SetValue("r_weight", record.GetValue("weight"));
    record.SetValue("r_volume", record.GetValue("volume"));
}

void CRZTMSTransportOrderInfoSubPage::DropAllRecords()
{
    // Nothing may point at a record once it is freed: grid rows, tree cities, the shared view
    // and the other pages' rows go first.
    if (CMyListCtrl* grid = GoodsGrid())
        grid->DeleteAllItems();
    m_route.ClearWaybills();
    m_sharedGoods.ClearList();
    // The shared list is emptied first, so a page that reloads here can't pick the old records up
    // from it again. Without a window on this page the step is skipped.
    if (m_ownerDialog != nullptr && m_hWnd != nullptr)
        m_ownerDialog->ReloadOtherPages(this);
    if (CRZTableContainer* records = GoodsRecords()) {
        records->Clear();
    }
}

// Replaces the loaded waybills with the reply's rows. With fromStock the rows are waybills not yet
// on the order and are normalised first; otherwise they are the order's own rows and keep their
// ids. A null rows or a missing grid leaves the present list untouched.
void CRZTMSTransportOrderInfoSubPage::FillGoodsFromRows(CAPPParamItem* rows, bool fromStock)
{
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr || rows == nullptr)
        return;
    grid->BeginUpdate();
    DropAllRecords();
    m_route.Clear();
    // The selected stop belongs to the route just cleared, so the pointer must go with it.
    m_selectedStop = nullptr;
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get());
        if (fromStock) {
            NormaliseStockRecord(*record);
            // This test follows the normalising, which may just have filled shipping_order_id from
            // id. A row still without a positive number is skipped and its record freed by the
            // unique_ptr.
            if (!IsPositiveIntString(record->GetValue("shipping_order_id").str()))
                continue;
            record->SetValue("s_total_fee", WaybillIncomeShare(*record, SessionOrDefaults().weightDecimal,
                                                               SessionOrDefaults().volumeDecimal));
        }
        // A true result means the record has been taken over, so the unique_ptr gives it up. On
        // false it keeps the record and frees it at the end of the pass.
        if (InsertLoadedWaybill(record.get(), true))
            (void)record.release();
    }
    const CString destination = m_record.GetValue("dest_station_name");
    // In an order with stops, the order's own destination gets a stop even when no loaded waybill
    // goes there. The lookup avoids a second stop of the same name.
    if (m_flat == 0 && !destination.IsEmpty() && m_route.FindStop(destination) == nullptr)
        (void)m_route.AddStop(RouteNode::kDestStation, destination);
    grid->EndUpdate();
    m_route.UpdateLabels();
    SumGoodsQuantities(TRUE, TRUE);
}

void CRZTMSTransportOrderInfoSubPage::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || list->name != kGoodsList) {
        CRZTMSTransportOrderSubPage::FillListFromReply(list, rows, offset);
        return;
    }
    // The stock's answer for the waybill a through order is made for.
    FillGoodsFromRows(rows, true);
}

// Splits the order's reply in two: the goods rows are taken out of the row first, the base class
// shows the rest in the form, and the goods are filled last. That order matters because
// FillGoodsFromRows reads m_flat and the destination in m_record.
void CRZTMSTransportOrderInfoSubPage::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != kTable) {
        CRZTMSTransportOrderSubPage::ShowRowInForm(form, row);
        return;
    }
    const std::unique_ptr<CAPPParamItem> goods = DetachGoodsRows(*row, kGoodsList);
    CRZTMSTransportOrderSubPage::ShowRowInForm(form, row);
    // Only "ltll" gives an order with stops (0). Other values, an empty one included, give the
    // flat form (1).
    m_flat = m_record.GetValue("transport_type") == "ltll" ? 0 : 1;
    if (goods != nullptr)
        FillGoodsFromRows(goods.get(), false);
}

void CRZTMSTransportOrderInfoSubPage::ReloadPage()
{
    UpdateFeeSums();
}

// Lets the user pick waybills, inserts those that can be loaded, then renews order, stops, sums
// and load percentages. A picker that gives no result changes nothing.
void CRZTMSTransportOrderInfoSubPage::OnAdd(int /*code*/, int /*id*/)
{
    // With stops, a picked waybill takes the name of the selected stop as its destination, so one
    // has to be selected first.
    if (m_flat == 0 && m_selectedStop == nullptr) {
        ShowWarning("请先设置目的网点后，再添加货物！");
        return;
    }
    CRZTableContainer* records = GoodsRecords();
    CMyListCtrl* grid = GoodsGrid();
    if (records == nullptr || grid == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 900);
    args.mode = 5;
    args.dcMode = m_dcMode;
    args.SetField("department_id", m_record.GetValue("department_id"));
    args.SetField("transport_type", m_record.GetValue("transport_type"));
    std::optional<std::vector<std::unique_ptr<CRZTable>>> picked = PickStowedGoods(args, records);
    if (!picked)
        return;
    const CControlItem* destination = FindItemIn(kTable, "dest_station_name");
    // The callback sets the destination on a picked record: the selected stop's name if there is
    // one, otherwise what the form's field holds at that moment.
    std::vector<std::unique_ptr<CRZTable>> toLoad =
        WaybillsToLoad(std::move(*picked), *records, [&](CRZTable& record) {
            if (m_selectedStop != nullptr)
                record.SetValue("dest_station_name", m_selectedStop->Name());
            else if (destination != nullptr)
                record.SetValue("dest_station_name", destination->GetValue());
        });
    int added = 0;
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& record : toLoad) {
        // A record that is refused stays in toLoad and is freed with the vector; an inserted one
        // is released so that it isn't freed twice.
        if (!InsertLoadedWaybill(record.get(), true))
            continue;
        (void)record.release();
        ++added;
    }
    if (added > 0) {
        grid->SetCurSel(0);
        grid->SetFocus();
        SumGoodsQuantities(TRUE, TRUE);
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
    }
    grid->EndUpdate();
    // OrderRowsByAddress writes iseq itself while it rebuilds the rows, so renumbering is needed
    // only when that order is switched off.
    if (GetItemText("order_by_address") == "1")
        OrderRowsByAddress();
    else
        records->RenumberSeq();
    m_route.UpdateLabels();
    if (added > 0) {
        SyncSharedRecord();
        // With m_editNew at 0 the additions are saved at once. Otherwise they stay in the page
        // until the order itself is saved.
        if (m_editNew == 0)
            SaveForm(0, kCmdSave);
    }
    UpdateButtons();
}

// Sorts the records the grid points at and rebuilds the rows from them. The records themselves are
// not copied or freed; deleting the rows drops only the grid's pointers.
void CRZTMSTransportOrderInfoSubPage::OrderRowsByAddress()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = GoodsRecords();
    if (grid == nullptr || records == nullptr)
        return;
    std::vector<CRZTable*> rows;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
            rows.push_back(record);
    // The stable sort keeps waybills with the same station and address in the order they had on
    // screen.
    std::stable_sort(rows.begin(), rows.end(), CompareByAddress);
    grid->BeginUpdate();
    grid->DeleteAllItems();
    int seq = 0;
    for (CRZTable* record : rows) {
        // Numbers run from 1 in the sorted order and are set before the row is inserted, so the
        // new row is built from a record that already has its place.
        record->SetValue("iseq", std::to_string(++seq).c_str());
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        if (rowId == 0)
            continue;
        grid->SetItemData(rowId, record);
        FormatRow(grid, rowId, record);
    }
    grid->EndUpdate();
}

// Works out the collect, collection and profit totals from the loaded records and the form's fee
// fields. Amounts are integers scaled by the fee decimals, so adding them brings no rounding
// drift.
void CRZTMSTransportOrderInfoSubPage::UpdateFeeSums()
{
    const int decimals = GetFeeDecimals();
    const CControlItem* freightField = FindItemIn(kTable, "freight");
    const INT64 freight =
        freightField != nullptr ? ParseFixedPoint(freightField->GetValue().str(), decimals) : 0;
    CRZTableContainer* records = GoodsRecords();
    if (records == nullptr || records->Records().empty())
        return;
    const LoadedWaybillSums sums = SumLoadedWaybills(*records, decimals);
    // The lock is counted, and the matching decrement follows the last write. A return added
    // between the two would leave it raised.
    ++m_changeLock;
    if (FindItem("s_collect") != nullptr || FindItemIn(kTable, "s_collect") != nullptr)
        SetItemValue(kTable, "s_collect", FixedToString(sums.collected, decimals).c_str());
    if (FindItem("s_collection") != nullptr || FindItemIn(kTable, "s_collection") != nullptr)
        SetItemValue(kTable, "s_collection", FixedToString(sums.collectionFees, decimals).c_str());
    // Fields the form lacks count as nothing. Freight 1000, detention_fee 50 and loading_fee 30
    // without a forklift_fee field make 1080 to set against the waybills' income.
    INT64 freightAndCosts = freight;
    for (const char* cost : {"detention_fee", "forklift_fee", "loading_fee"})
        if (const CControlItem* field = FindItemIn(kTable, cost))
            freightAndCosts += ParseFixedPoint(field->GetValue().str(), decimals);
    if (FindItemIn(kTable, "profit") != nullptr)
        SetItemValue(kTable, "profit", FixedToString(sums.ProfitAfter(freightAndCosts), decimals).c_str());
    --m_changeLock;
}

void CRZTMSTransportOrderInfoSubPage::FillFromWaybill(CRZTable* record)
{
    if (record == nullptr)
        return;
    TakeWaybillParties(*this, kTable, *record);
    // The stations below are filled in only while m_editNew is set; with 0 the order keeps its
    // own.
    if (m_editNew == 0)
        return;
    if (const CString origin = record->GetValue("origin_station"); !origin.IsEmpty())
        SetItemValue(kTable, "dispatch_station_name", origin);
    const CString dest = record->GetValue("dest_station");
    if (CControlItem* field = FindItemIn(kTable, "dest_station_name"); field != nullptr && !dest.IsEmpty()) {
        field->SetValue(dest);
        // The record gets the same destination name as the order's field, so the two agree.
        record->SetValue("dest_station_name", dest);
    }
}

// Deletes the ticked rows, or the selected one when none is ticked. Rows with a positive id are
// sent to the service and stay in the grid until the reply reloads the order; the others exist
// only here and are taken out at once.
void CRZTMSTransportOrderInfoSubPage::DeleteRecord(int /*code*/, int /*id*/)
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    if (m_apiPaths[kPathDelete].IsEmpty() || grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    // Row ids are gathered first and the rows deleted afterwards, so the walk over positions isn't
    // upset by rows disappearing under it.
    std::vector<int> local;
    const auto decide = [&](int rowId) {
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            return;
        if (IsPositiveIntString(record->GetValue("id").str()))
            items->AddObject("item")->AddChild("id", record->GetValue("id").str());
        else
            local.push_back(rowId);
    };
    if (grid->GetCheckedCount() == 0) {
        if (const int rowId = grid->GetSelectedItem(); rowId != 0)
            decide(rowId);
    } else {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (const int rowId = grid->GetRowId(pos); grid->GetCheck(rowId, 0) != 0)
                decide(rowId);
        const size_t total = local.size() + items->children.size();
        // Both kinds count towards one question: two saved rows and one local row ask about 3.
        // Answering no leaves both kinds as they are.
        if (total > 1) {
            char question[96];
            std::snprintf(question, sizeof(question), "您确认要删除您选中的%zu条运单吗?", total);
            if (AskYesNo(question) != IDOK)
                return;
        }
    }
    if (!items->children.empty())
        (void)PostDelete(m_apiPaths[kPathDelete], kGoodsList, &request);
    if (local.empty())
        return;
    CRZTableContainer* records = GoodsRecords();
    for (const int rowId : local) {
        // The record is read before its row is deleted, because the row is what leads to it.
        CRZTable* record = grid->GetItemData(rowId);
        grid->DeleteItem(rowId);
        if (record == nullptr)
            continue;
        (void)m_route.RemoveWaybill(record);
        // The route and the shared list let go of the record before the container removes it, so
        // neither is left pointing at it.
        m_sharedGoods.DetachTable(record);
        if (records != nullptr) {
            records->RemoveTable(record);
        }
    }
    m_route.UpdateLabels();
    SumGoodsQuantities(TRUE, TRUE);
    SyncSharedRecord();
    UpdateFeeSums();
    UpdateLoadPercent("max_weight");
    UpdateLoadPercent("max_volume");
    UpdateButtons();
}

// Reloads the order, then passes its id on through AfterRequest as if the order itself had been
// updated, since losing waybills changes the order too.
void CRZTMSTransportOrderInfoSubPage::OnDeleteItemsReply(CAPPParamItem* /*reply*/)
{
    ReloadOrder(true);
    CAPPParamItem items;
    CAPPParamItem* node = items.AddArray("items");
    CAPPParamItem* item = node->AddObject("item");
    item->AddChild("id", m_record.GetValue("id").str());
    AfterRequest(kTable, "/api/updateRZTransportOrder", node);
}

// Reacts when a waybill loaded here is changed elsewhere. The event carries the waybill's id, so
// the record is looked up by shipping_order_id and not by its own id. A saved order is reloaded
// whole.
void CRZTMSTransportOrderInfoSubPage::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    if (eventName != "rz_shipping_order" || row == nullptr || GoodsGrid() == nullptr)
        return;
    const std::string id = row->GetChildValue("id");
    CRZTableContainer* records = GoodsRecords();
    if (!IsPositiveIntString(id) || records == nullptr)
        return;
    CRZTable* held = records->FindTable("shipping_order_id", id.c_str());
    if (held == nullptr)
        return;
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadOrder(true);
        return;
    }
    // A new order has nothing to reload: the record takes the event's values.
    for (const auto& field : row->children)
        if (field->children.empty() && field->name != "id")
            held->SetValue(field->name.c_str(), field->value.c_str());
    RefillLoadedRows(GoodsList());
}

// Makes r_remark and r_cost columns for typing. OnListRowChanged takes back the same two names, so
// a further editable column has to be added in both places.
void CRZTMSTransportOrderInfoSubPage::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    for (CControlItem* column : list->GetChildren())
        if (column->name == "r_remark" || column->name == "r_cost")
            column->type = "edit";
}

void CRZTMSTransportOrderInfoSubPage::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CRZTMSTransportOrderSubPage::OnListRowChanged(listId, lParam);
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGridOf(list);
    if (list != GoodsList() || grid == nullptr)
        return;
    const int rowId = GridParamRowId(lParam);
    const int column = GridParamColumn(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    const ColumnInfo* info = column < grid->GetColumnCount() ? grid->GetColumn(column) : nullptr;
    if (record == nullptr || info == nullptr || info->m_item == nullptr)
        return;
    const CString name = info->Name();
    if (name == "r_remark" || name == "r_cost") {
        // The typed text must reach the record, because OrderRowsByAddress rebuilds the rows from
        // the records and a value held only by the cell would be lost.
        record->SetValue(name, grid->GetItemTextByName(rowId, name.str().c_str()));
        list->SetModified(TRUE);
        UpdateButtons();
    }
}

void CRZTMSTransportOrderInfoSubPage::OpenCurrentWaybill()
{
    const CRZTable* record = SelectedWaybill(GoodsGrid());
    if (record == nullptr)
        return;
    DialogOpenArgs args = WaybillOpenArgs(*this, m_dcMode, *record);
    // In dc mode the waybill is opened for its destination station, otherwise for its own site_id.
    args.SetField("site_id", record->GetValue(m_dcMode != 0 ? "dest_station_id" : "site_id"));
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
}
