// The dispatch note's loaded waybills: picked from the department's stock (or as return cargo),
// filled from replies, removed locally or on the service, opened; the fee sums and profit, the
// load gauges, the save with its goods and the reload of a saved note.

#include "Tavo/tms/ltldirect/RZTMSTransportOrderLTLDirectDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/saving/StoredTimeOfDay.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/goodspicker/PickStowedGoods.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/PickedWaybills.h"
#include "Tavo/tms/transportorder/TransportOrderShares.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// A stock row as a loaded record: keyed by its waybill, without an id of its own (an id would
// make it a saved row whose removal deletes another record), loaded whole.
void LtlNormaliseStockRecord(CRZTable& record)
{
    // A stock row may carry the waybill's number as its own id. With id 57 and no
    // shipping_order_id the record ends up with shipping_order_id 57 and no id; with
    // shipping_order_id 12 it keeps 12. The copy must come before the id is removed.
    if (!IsPositiveIntString(record.GetValue("shipping_order_id").str()))
        record.SetValue("shipping_order_id", record.GetValue("id"));
    record.RemoveValue("id");
    record.RemoveValue("is_truck_delivery");
}

} // namespace

// Uses the session's decimals for weight and volume, or the defaults when no session exists.
CString CRZTMSTransportOrderLTLDirectDlg::FeeShareOf(const CRZTable& record)
{
    const CSession& session = SessionOrDefaults();
    return WaybillIncomeShare(record, session.weightDecimal, session.volumeDecimal);
}

// Runs the stock picker and loads what was chosen. The goods container is needed from the start,
// as it will own the records and is also handed to the picker.
void CRZTMSTransportOrderLTLDirectDlg::AddWaybills(bool returnCargo)
{
    CRZTableContainer* records = GoodsRecords();
    if (records == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 900);
    args.mode = 5;
    args.dcMode = m_dcMode;
    args.SetField("department_id", m_record.GetValue("department_id"));
    args.SetField("origin_side", "1");
    std::optional<std::vector<std::unique_ptr<CRZTable>>> picked = PickStowedGoods(args, records);
    CMyListCtrl* grid = GoodsGrid();
    // An empty optional ends the call with nothing changed. An empty list of picks goes on but
    // adds nothing, so no totals are touched and no save is sent.
    if (!picked || grid == nullptr)
        return;
    const CControlItem* destination = FormField("dest_station_name");
    std::vector<std::unique_ptr<CRZTable>> toLoad =
        WaybillsToLoad(std::move(*picked), *records, [&](CRZTable& record) {
            // Runs on records about to be loaded. The destination set here is the form's present
            // one; on a new note CopyPartiesFromGoods may still replace it with the waybill's own
            // dest_station.
            if (returnCargo)
                record.SetValue("is_back", "1");
            if (destination != nullptr)
                record.SetValue("dest_station_name", destination->GetValue());
        });
    int added = 0;
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& record : toLoad) {
        // The record stays with its unique_ptr until the container has accepted it. Releasing it
        // earlier would leak a record that was refused; not releasing it afterwards would free it
        // twice.
        if (!AddGoodsRecord(record.get(), 1))
            continue;
        (void)record.release();
        ++added;
    }
    if (added > 0) {
        grid->SetCurSel(0);
        grid->SetFocus();
        // Totals come before the gauges, which read total_weight and total_volume from the form.
        RecalcGoodsTotals();
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
        UpdateFeeSums();
    }
    grid->EndUpdate();
    // A saved note keeps what is loaded on it at once; a new one waits for 保存.
    if (added > 0 && m_editNew == 0)
        SaveForm(0, kCmdSave);
}

// On true the goods container owns the record; on false the caller still does and must free it.
// The parts needed are checked before the record is touched, so a missing grid leaves it
// unchanged.
bool CRZTMSTransportOrderLTLDirectDlg::AddGoodsRecord(CRZTable* record, int /*mode*/)
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = GoodsRecords();
    if (record == nullptr || grid == nullptr || records == nullptr)
        return false;
    // Every waybill of a direct note goes with the truck to its consignee.
    record->SetValue("is_truck_delivery", "1");
    CopyPartiesFromGoods(record);
    const int rowId = item_windows::InsertListRow(*list, record, -1);
    // Row id 0 means the grid took nothing. The record is not in the container yet, so the caller
    // can free it without leaving a pointer behind.
    if (rowId == 0)
        return false;
    FormatRow(grid, rowId, record);
    // The row keeps a bare pointer to a record the container owns. Rows must therefore be deleted
    // before their records are, as DropAllRecords and DeleteRecord do.
    grid->SetItemData(rowId, record);
    records->AddTable(record);
    list->SetModified(TRUE);
    return true;
}

// Passes the waybill's parties to the note. Stations are taken over only on a new note, so loading
// more goods does not redirect a saved one. When several waybills name a destination, the last one
// added decides what the form shows; a waybill without one changes nothing.
void CRZTMSTransportOrderLTLDirectDlg::CopyPartiesFromGoods(CRZTable* record)
{
    TakeWaybillParties(*this, kTable, *record);
    if (m_editNew == 0)
        return;
    if (const CString origin = record->GetValue("origin_station"); !origin.IsEmpty())
        SetItemValue(kTable, "dispatch_station_name", origin);
    if (const CString dest = record->GetValue("dest_station"); !dest.IsEmpty()) {
        SetItemValue(kTable, "dest_station_name", dest);
        record->SetValue("dest_station_name", dest);
        m_lastDestination = dest;
    }
}

void CRZTMSTransportOrderLTLDirectDlg::DropAllRecords()
{
    if (CMyListCtrl* grid = GoodsGrid())
        grid->DeleteAllItems();
    if (CRZTableContainer* records = GoodsRecords())
        records->Clear();
}

// Replaces the loaded goods with those of a reply; other lists go to the base. It takes the rows
// apart as it reads them: PopFirstChild hands over one child at a time, which is freed at the end
// of its turn, so the caller's tree is empty afterwards.
void CRZTMSTransportOrderLTLDirectDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list != GoodsList()) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    // The waybill a new note was opened for comes as a stock row; a saved note's goods come
    // as its own rows.
    const bool fromStock = m_editNew != 0;
    // Old rows and records go first, or a reload would list the same waybills twice.
    DropAllRecords();
    grid->BeginUpdate();
    while (CAPPParamItem* child = rows->PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> row(child);
        if (row->name != "item")
            continue;
        auto record = std::make_unique<CRZTable>();
        // Values are formatted in the reply row first, so the record loads them already formatted.
        FormatRecord(row.get());
        record->LoadFromItem(row.get());
        if (fromStock) {
            LtlNormaliseStockRecord(*record);
            if (!IsPositiveIntString(record->GetValue("shipping_order_id").str()))
                continue;
            // A stock row starts out loaded whole: 10 pieces of 500 weight and 2 volume give the
            // same three loaded quantities. They are set before the income share is worked out
            // from the record.
            record->SetValue("r_piece", record->GetValue("piece"));
            record->SetValue("r_weight", record->GetValue("weight"));
            record->SetValue("r_volume", record->GetValue("volume"));
            record->SetValue("s_total_fee", FeeShareOf(*record));
        }
        if (AddGoodsRecord(record.get(), 1))
            (void)record.release();
    }
    grid->EndUpdate();
    // A saved note keeps the totals and sums it was read with; a new one has none until they are
    // added up here.
    if (fromStock) {
        RecalcGoodsTotals();
        UpdateFeeSums();
    }
}

void CRZTMSTransportOrderLTLDirectDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != kTable) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    // The goods rows are taken out before the base sees the row, so it fills only the form. The
    // lock marks the values it sets as read and not typed, which keeps OnItemModified from
    // recalculating fees during loading.
    const std::unique_ptr<CAPPParamItem> goods = DetachGoodsRows(*row, kGoodsList);
    ++m_changeLock;
    CRZBaseDlg::ShowRowInForm(form, row);
    --m_changeLock;
    m_lastDestination = m_record.GetValue("dest_station_name");
    if (goods != nullptr)
        FillListFromReply(GoodsList(), goods.get(), 0);
    // The note as read holds no input yet: filling its form and goods leaves nothing to save
    // and nothing that would stop it giving way to a note opened after it.
    ResetItemStates();
}

// SumGoodsQuantities runs first, then the order count is copied from the record to the form. The
// lock lets that value through OnItemModified without starting another calculation.
void CRZTMSTransportOrderLTLDirectDlg::RecalcGoodsTotals()
{
    SumGoodsQuantities(TRUE, TRUE);
    ++m_changeLock;
    SetItemValue(kTable, "total_orders", m_record.GetValue("total_orders"));
    --m_changeLock;
}

// Takes the selected waybill off the note. Its record's id decides how: a row with an id is known
// to the service and is deleted there, a row without one exists only in this window and is removed
// on the spot.
void CRZTMSTransportOrderLTLDirectDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTable* record = SelectedWaybill(grid);
    if (record == nullptr)
        return;
    // The row stays in the grid after the request is sent. It disappears once the service has
    // replied and OnDeleteItemsReply has reloaded the note, so a failed request does not hide a
    // waybill that is still loaded.
    if (!record->GetValue("id").IsEmpty()) {
        CAPPParamItem request;
        request.AddArray("items")->AddObject("item")->AddChild("id", record->GetValue("id").str());
        (void)PostDelete(m_apiPaths[kPathDelete], kGoodsList, &request);
        return;
    }
    // The row goes before the record it points at, and the sums follow, since they run over the
    // records that are left.
    grid->DeleteItem(rowId);
    if (CRZTableContainer* records = GoodsRecords())
        records->RemoveTable(record);
    RecalcGoodsTotals();
    UpdateLoadPercent("max_weight");
    UpdateLoadPercent("max_volume");
    UpdateFeeSums();
    UpdateButtons();
}

void CRZTMSTransportOrderLTLDirectDlg::OnDeleteItemsReply(CAPPParamItem* /*reply*/)
{
    // The service has the note as it is now: read it again rather than patch the grid.
    ReloadNote();
    CAPPParamItem items;
    CAPPParamItem* node = items.AddArray("items");
    CAPPParamItem* item = node->AddObject("item");
    // The caller owns what ToItem returns. Fields with children of their own are left out, so
    // AfterRequest receives a flat item in the form of a note update.
    const std::unique_ptr<CAPPParamItem> fields(m_record.ToItem(false));
    if (fields != nullptr)
        for (const auto& field : fields->children)
            if (field->children.empty())
                item->AddChild(field->name, field->value);
    AfterRequest(kTable, m_apiPaths[kPathUpdate], node);
}

void CRZTMSTransportOrderLTLDirectDlg::OpenCurrentWaybill()
{
    const CRZTable* record = SelectedWaybill(GoodsGrid());
    if (record == nullptr)
        return;
    DialogOpenArgs args = WaybillOpenArgs(*this, m_dcMode, *record);
    args.SetField("shipping_order_state_id", record->GetValue("shipping_order_state_id"));
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
}

// Adds up the loaded waybills' fees and the trip's profit. Amounts are handled as whole numbers at
// the session's fee decimals, so no rounding error builds up. A field missing from the form is
// neither read nor written.
void CRZTMSTransportOrderLTLDirectDlg::UpdateFeeSums()
{
    const int decimals = GetFeeDecimals();
    const CControlItem* freightField = FormField("freight");
    const INT64 freight =
        freightField != nullptr ? ParseFixedPoint(freightField->GetValue().str(), decimals) : 0;
    CRZTableContainer* records = GoodsRecords();
    if (records == nullptr)
        return;
    // No loaded waybills give sums of zero: the last ones' sums would be saved otherwise.
    const LoadedWaybillSums sums = SumLoadedWaybills(*records, decimals);
    ++m_changeLock;
    if (FormField("collect_freight") != nullptr)
        SetItemValue(kTable, "collect_freight", FixedToString(sums.collected, decimals).c_str());
    if (FormField("collection_fee") != nullptr)
        SetItemValue(kTable, "collection_fee", FixedToString(sums.collectionFees, decimals).c_str());
    // With two decimals, freight 100.00, detention 20.00 and loading 5.50 become 10000 + 2000 +
    // 550 = 12550, the costs that ProfitAfter sets against the waybills' income.
    INT64 freightAndCosts = freight;
    for (const char* cost : {"detention_fee", "forklift_fee", "loading_fee"})
        if (const CControlItem* field = FormField(cost))
            freightAndCosts += ParseFixedPoint(field->GetValue().str(), decimals);
    if (FormField("profit") != nullptr)
        SetItemValue(kTable, "profit", FixedToString(sums.ProfitAfter(freightAndCosts), decimals).c_str());
    --m_changeLock;
}

// Redraws one gauge from a load and a capacity. The field name chooses it: "max_weight" means
// weight and any other name means volume. Without that field on the form nothing is drawn.
void CRZTMSTransportOrderLTLDirectDlg::UpdateLoadPercent(const char* capacityField)
{
    const CControlItem* field = FormField(capacityField);
    if (field == nullptr)
        return;
    // atof reads blank or non-numeric text as 0, so a truck without a stated capacity reaches
    // m_gauges.Show with capacity 0.
    const double capacity = std::atof(field->GetValue().str().c_str());
    const bool byWeight = std::string(capacityField) == "max_weight";
    // The form's totals: they follow every waybill added or removed, saved or not.
    const CControlItem* totalField = FormField(byWeight ? "total_weight" : "total_volume");
    const double total =
        std::atof((totalField != nullptr ? totalField->GetValue()
                                         : m_record.GetValue(byWeight ? "total_weight" : "total_volume"))
                      .str()
                      .c_str());
    if (CControlItem* label = m_gauges.Show(*this, byWeight, total, capacity)) {
        // The label is drawn below the caption band; its own repaint misses that offset.
        if (GetSafeHwnd() != nullptr) {
            // A copy is shifted, because moving the label's own rectangle would push it further
            // down at each update.
            CRect shown = label->name_rc;
            shown.OffsetRect(0, m_captionHeight);
            InvalidateRect(&shown, TRUE);
        }
    }
}

// Leaves out what a record does not have. A waybill fresh from stock has no id, so its item
// carries shipping_order_id alone and can be told from a row already saved, which sends both.
CAPPParamItem* CRZTMSTransportOrderLTLDirectDlg::BuildRelateGoodsItem(const CRZTable& record)
{
    auto* item = new CAPPParamItem;
    item->name = "item";
    item->type = "object";
    for (const char* key : {"id", "shipping_order_id", "shipping_order_state_id"})
        if (IsPositiveIntString(record.GetValue(key).str()))
            item->AddChild(key, record.GetValue(key).str());
    for (const char* key : {"split_type", "r_piece", "r_weight", "r_volume", "dest_station_name",
                            "is_truck_delivery", "unit_of_weight", "unit_of_volume"})
        if (const CString value = record.GetValue(key); !value.IsEmpty())
            item->AddChild(key, value.str());
    if (record.GetValue("is_back") == "1")
        item->AddChild("is_back", "1");
    return item;
}

// Collects the form, adds the goods from the records and posts both as one item. The button that
// started it is disabled first and enabled again on the paths where nothing was sent.
void CRZTMSTransportOrderLTLDirectDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(kTable);
    // One save at a time: a second one before the reply would insert the note twice.
    if (m_savePending || form == nullptr || !CheckRequiredFields())
        return;
    const int trigger = id != 0 ? id : 1901;
    EnableItemById(trigger, FALSE);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* item = items->FindChild(kTable);
    if (item == nullptr) {
        EnableItemById(trigger, TRUE);
        return;
    }
    KeepStoredTimesOfDay(*form, m_record, *item);
    // The node is found under the table's name and renamed afterwards, since the request lists its
    // entries as "item". Goods collected with the form are dropped; the array built below is the
    // one sent.
    item->name = "item";
    item->RemoveChildren(kGoodsList);
    auto goods = std::make_unique<CAPPParamItem>();
    goods->name = kGoodsList;
    goods->type = "array";
    if (CRZTableContainer* records = GoodsRecords()) {
        // Numbering starts at 1 in container order, so three waybills get 1, 2 and 3. The number
        // is written to the record as well as to the request.
        int seq = 0;
        for (CRZTable* record : records->Records()) {
            const std::string number = std::to_string(++seq);
            record->SetValue("iseq", number.c_str());
            CAPPParamItem* node = BuildRelateGoodsItem(*record);
            node->AddChild("iseq", number);
            goods->AppendChild(node);
        }
    }
    // A note without waybills sends no goods array at all. Otherwise the item takes ownership of
    // it.
    if (!goods->children.empty())
        item->AppendChild(goods.release());
    const bool insert = item->GetChildValue("id").empty();
    // A negative result means the request did not go out. The flag is then left unset, because no
    // reply would arrive to clear it and saving would stay blocked.
    if (PostSave(insert ? m_apiPaths[kPathInsert] : m_apiPaths[kPathUpdate], kTable, &request, 0) >= 0)
        m_savePending = true;
    else
        EnableItemById(trigger, TRUE);
    UpdateButtons();
}

// Empties the grid at once and asks for the note with its goods. The reply is tagged kTable, so it
// arrives in ShowRowInForm, which splits off the goods and fills the grid again. Nothing loaded
// but unsaved survives this call.
void CRZTMSTransportOrderLTLDirectDlg::ReloadNote()
{
    DropAllRecords();
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("rz_query_type", "fee|goods|s_order|s_fee");
    (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
}
