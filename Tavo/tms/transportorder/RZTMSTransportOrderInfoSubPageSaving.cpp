// Saving and reloading a transport order with its loaded waybills, the truck's load gauges,
// the freight shared over the waybills, and the page's state handed to the other pages.

#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/loading/RelateGoodsItem.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/TransportOrderShares.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The flag is raised by OnSaveItems, not here, so after the base call it tells whether a request
// was actually filled. A save that never got that far leaves its button usable.
void CRZTMSTransportOrderInfoSubPage::SaveForm(int code, int id)
{
    // One save at a time: a second one would insert the same new order twice.
    if (m_savePending)
        return;
    CRZTMSTransportOrderSubPage::SaveForm(code, id);
    // An id of 0 comes from a save no button started, such as the one after moving a city, so
    // there is nothing to grey. The kCmdSave button is left out of the greying here.
    if (id != 0 && id != kCmdSave && m_savePending)
        EnableItemById(id, FALSE);
}

// Adds the loaded waybills to the outgoing order. The flat mode takes them from the record
// container, the other mode walks the route tree, so the array follows the order of stops and
// cities.
void CRZTMSTransportOrderInfoSubPage::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    // Leaving here keeps m_savePending down, so a request without an item does not block the next
    // save.
    if (item == nullptr)
        return;
    // A goods list already in the item is taken out first, otherwise the request would carry two.
    item->RemoveChildren(kGoodsList);
    auto goods = std::make_unique<CAPPParamItem>();
    goods->name = kGoodsList;
    goods->type = "array";
    const auto add = [&](const CRZTable& record) {
        CAPPParamItem* node = BuildRelateGoodsItem(record);
        if (node != nullptr)
            goods->AppendChild(node);
    };
    if (m_flat != 0) {
        if (CRZTableContainer* records = GoodsRecords()) {
            // The number is written into the page's own record as well as the request: three
            // records get iseq 1, 2 and 3, and a later save numbers them afresh.
            int seq = 0;
            for (CRZTable* record : records->Records()) {
                char number[16];
                std::snprintf(number, sizeof(number), "%d", ++seq);
                record->SetValue("iseq", number);
                add(*record);
            }
        }
    } else {
        // Check marks are not looked at: waybills of unticked stops and cities are hidden from the
        // grid but still belong to the order and must be saved.
        for (const auto& stop : m_route.Children())
            for (const auto& city : stop->Children())
                for (const CRZTable* record : city->Waybills())
                    add(*record);
    }
    // With no waybills the list is left out altogether and the unique_ptr frees it. Otherwise
    // release() gives the node up to the item.
    if (!goods->children.empty())
        item->AppendChild(goods.release());
    m_savePending = true;
}

void CRZTMSTransportOrderInfoSubPage::ReloadOrder(bool withGoods)
{
    // The cities of the tree hold plain pointers to the same records the container lists, so both
    // are emptied together before the query brings new ones.
    DropAllRecords();
    m_route.ClearWaybills();
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("rz_query_type", withGoods ? "fee|goods|s_order|s_fee" : "fee");
    (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
}

// The capacity is read from the form, so a value just typed counts, while the total comes from the
// stored record. "max_weight" selects the weight gauge with total_weight; another field name
// selects volume with total_volume. An empty text gives 0 through atof.
void CRZTMSTransportOrderInfoSubPage::UpdateLoadPercent(const char* capacityField)
{
    const CControlItem* field = FindItemIn(kTable, capacityField);
    if (field == nullptr)
        return;
    const double capacity = std::atof(field->GetValue().str().c_str());
    const bool byWeight = std::string(capacityField) == "max_weight";
    const double total =
        std::atof(m_record.GetValue(byWeight ? "total_weight" : "total_volume").str().c_str());
    (void)m_gauges.Show(*this, byWeight, total, capacity);
}

void CRZTMSTransportOrderInfoSubPage::ShareFreight()
{
    const int decimals = GetFeeDecimals();
    const CControlItem* freightField = FindItemIn(kTable, "freight");
    // Amounts are whole numbers scaled by the decimals, so 100.50 with two decimals is 10050 and
    // sharing it loses nothing to binary fractions.
    const INT64 freight =
        freightField != nullptr ? ParseFixedPoint(freightField->GetValue().str(), decimals) : 0;
    const CControlItem* basisField = FindItemIn(kTable, "shared_type");
    const CString basis = basisField != nullptr ? basisField->GetValue() : CString();
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = GoodsRecords();
    // With no basis, or a manual one, the costs already entered stay as they are. This return must
    // therefore come before the cells are blanked.
    if (basis.IsEmpty() || basis == "manual" || grid == nullptr || records == nullptr ||
        records->Records().empty())
        return;
    // Every waybill of the order takes part, shown in the grid or not.
    std::vector<CRZTable*> sharing;
    for (CRZTable* record : records->Records())
        if (record->GetValue("is_deleted") != "1")
            sharing.push_back(record);
    // A read-only view in the same order as sharing: the loop below relies on shares[i] belonging
    // to sharing[i].
    const std::vector<const CRZTable*> measured(sharing.begin(), sharing.end());
    const FeeShareResult shares = ShareFreightOverRecords(freight, decimals, basis, measured);
    // The cells are blanked before the outcome is looked at, so no earlier share stays on display
    // when sharing fails. The records are written only on success.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        grid->SetItemTextByName(grid->GetRowId(pos), "r_cost", "", 0);
    if (shares.outcome != FeeShareOutcome::Shared) {
        if (shares.outcome == FeeShareOutcome::Overflow)
            ShowWarning(kAmountOverflowMessage);
        return;
    }
    for (size_t i = 0; i < sharing.size(); ++i)
        sharing[i]->SetValue("r_cost",
                             shares.shares[i].has_value()
                                 ? (static_cast<int>(i) == shares.lastIndex
                                        ? FormatFixed(*shares.shares[i])
                                        : CString(FixedToString(*shares.shares[i], decimals).c_str()))
                                 : CString("0"));
    // The new costs are in the records only, so the rows have to be filled from them again.
    RefillLoadedRows(GoodsList());
    list->SetModified(TRUE);
    UpdateButtons();
}

// Hands the page's state to the other pages: first the form's values, then the goods, then the
// totals. The dialog is told last, because the other pages read what is prepared here.
void CRZTMSTransportOrderInfoSubPage::SyncSharedRecord()
{
    if (m_ownerDialog == nullptr || m_transportOrder == nullptr)
        return;
    if (CControlItem* form = FindItem(kTable)) {
        CAPPParamItem collected;
        form->CollectParams(&collected, TRUE);
        if (const CAPPParamItem* values = collected.FindChild(kTable)) {
            CRZTable shown;
            shown.LoadFromItem(values);
            m_transportOrder->MergeFrom(shown);
        }
    }
    m_sharedGoods.ClearList();
    // Only waybills with a grid row are handed over, in row order, so unticking a stop or city
    // also takes its waybills off the shared list.
    if (CMyListCtrl* grid = GoodsGrid())
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                m_sharedGoods.AddTable(record);
    if (m_editNew != 0)
        if (CRZTableContainer* records = GoodsRecords()) {
            // The totals cover every record, shown or not. Summed in hundredths, 10.50 and 3.25
            // give 1050 + 325 = 1375, written as 13.75.
            INT64 collect = 0;
            INT64 collection = 0;
            for (const CRZTable* record : records->Records()) {
                collect += ParseFixedPoint(record->GetValue("collect").str(), 2);
                collection += ParseFixedPoint(record->GetValue("collection_fee").str(), 2);
            }
            // The lock marks the two changes as made by the page itself. It is a counter, so it
            // can be raised again inside a section that already holds it.
            ++m_changeLock;
            SetItemValue(kTable, "s_collect", FixedToString(collect, 2).c_str());
            SetItemValue(kTable, "s_collection", FixedToString(collection, 2).c_str());
            --m_changeLock;
        }
    m_ownerDialog->ShowRecordOnOtherPages(this);
    m_ownerDialog->ReloadOtherPages(this);
}

void CRZTMSTransportOrderInfoSubPage::OnListActivate(int /*code*/, int listId)
{
    if (FindItemById(listId) == GoodsList())
        OpenCurrentWaybill();
}
