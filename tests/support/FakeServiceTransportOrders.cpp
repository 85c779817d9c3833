// The transport-order editor's paths on the record store: an order inserted with the id and number
// the store gives, an update stored as sent (its goods list replacing the old one), one order read
// back by id, the goods rows' marks and steps, and the stock waybill (the store's) a new through
// order is made for.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <optional>

namespace
{

constexpr const char* kOrderGoods = kTransportOrderGoods;

// A refusal in the service's manner: 400 a request without what it needs, 404 a record not held,
// 409 a step its record's state does not allow.
std::string Refusal(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, reinterpret_cast<const char*>(message));
}

using Record = FakeRecordStore::Record;

// A waybill as the stock answers it: the store's (the other branch's sample stock among them).
bool CopyStockWaybill(FakeRecordStore& store, const std::string& id, CAPPParamItem& into)
{
    if (id.empty())
        return false;
    const std::optional<FakeRecordStore::Record> held = store.Find(kWaybillRecords, id);
    if (held)
        store.WriteRecord(*held, into);
    return held.has_value();
}

std::string StoreOrder(FakeRecordStore& store, const CAPPParamItem& sent, bool insert)
{
    std::string id = sent.GetChildValue("id");
    std::unique_ptr<CAPPParamItem> order;
    if (insert) {
        CAPPParamItem fresh;
        for (const auto& field : sent.children)
            if (field->children.empty() && field->name != "id" && field->name != "number")
                fresh.AddChild(field->name, field->value);
        // The editor's new order starts loaded, whatever state it was sent with.
        fresh.SetChildValue("transport_order_state", "loaded");
        std::string refusal;
        const std::optional<FakeRecordStore::Record> stored =
            store.Insert(kTransportOrderRecords, fresh, &refusal);
        if (!stored)
            return refusal;
        id = stored->at("id");
        order = StoredTransportOrder(store, id);
    } else {
        order = StoredTransportOrder(store, id);
        if (order == nullptr)
            return FakeRecordStore::UnknownRecord(kTransportOrderRecords, id);
        for (const auto& field : sent.children)
            if (field->children.empty() && field->name != "id")
                order->SetChildValue(field->name, field->value);
    }
    if (const CAPPParamItem* goods = sent.FindChild(kOrderGoods)) {
        // The waybills no longer on the order wait again; those on it are loaded.
        MoveLoadedWaybills(store, *order, "waiting");
        order->RemoveChildren(kOrderGoods);
        CAPPParamItem* list = order->AddArray(kOrderGoods);
        for (const auto& row : goods->children) {
            CAPPParamItem* copy = list->AddObject("item");
            // The stock's waybill fields come back with the loaded quantities sent.
            (void)CopyStockWaybill(store, row->GetChildValue("shipping_order_id"), *copy);
            copy->name = "item";
            for (const auto& field : row->children)
                copy->SetChildValue(field->name, field->value);
            // A new row takes the store's next id, not the stock waybill's.
            if (row->GetChildValue("id").empty())
                copy->RemoveChildren("id");
            copy->SetChildValue("transport_order_id", id);
        }
        MoveLoadedWaybills(store, *order, WaybillStateAfter(order->GetChildValue("transport_order_state")));
    }
    KeepTransportOrder(store, *order);
    return TransportOrderReply(store, id);
}

std::string ThroughOrderWaybill(FakeRecordStore& store, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    CAPPParamItem waybill;
    if (CopyStockWaybill(store, params.GetChildValue("id"), waybill)) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(&waybill);
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

// The goods rows the request names ("items" of ids), as stored; one the store does not hold
// refuses the whole request, as the service does.
std::vector<Record> NamedGoodsRows(FakeRecordStore& store, const CAPPParamItem& params, std::string* refusal)
{
    std::vector<Record> rows;
    for (const std::string& id : store_replies::SentIds(params)) {
        std::optional<Record> row = store.Find(kTransportOrderGoodsRecords, id);
        if (!row) {
            *refusal = Refusal("404", u8"运输货物不存在");
            return {};
        }
        rows.push_back(std::move(*row));
    }
    return rows;
}

// The goods rows named marked "1" or "0" for the truck to deliver or, without a mark, as each
// item says; an arrived row stays where it is, as the service keeps it.
std::string MarkTruckDelivery(FakeRecordStore& store, const CAPPParamItem& params, const char* mark)
{
    std::string refusal;
    const std::vector<Record> rows = NamedGoodsRows(store, params, &refusal);
    if (!refusal.empty())
        return refusal;
    for (const Record& row : rows)
        if (store_replies::Field(row, "transport_order_state") == "arrived")
            return Refusal("409", u8"该票货物已经到货");
    const std::vector<const CAPPParamItem*> asked = store_replies::ItemsOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string id = rows[i].at("id");
        const std::string value = mark != nullptr ? mark : asked[i]->GetChildValue("is_truck_delivery");
        (void)store.Update(kTransportOrderGoodsRecords, id,
                           Record{{"is_truck_delivery", value}, {"is_truck_dirty", "0"}});
        CAPPParamItem* copy = answered->AddObject("item");
        copy->AddChild("id", id);
        copy->AddChild("is_truck_delivery", value);
        copy->AddChild("is_truck_dirty", "0");
    }
    return reply.ToJson();
}

// The goods rows named arrived (from "working") or back on the way (from "arrived") with the
// arrival time sent; a row in another state refuses the whole request.
std::string MarkArrival(FakeRecordStore& store, const CAPPParamItem& params, bool arrived)
{
    const char* from = arrived ? "working" : "arrived";
    const char* to = arrived ? "arrived" : "working";
    std::string refusal;
    const std::vector<Record> rows = NamedGoodsRows(store, params, &refusal);
    if (!refusal.empty())
        return refusal;
    for (const Record& row : rows)
        if (store_replies::Field(row, "transport_order_state") != from)
            return Refusal("409", arrived ? u8"该票货物不在运输中" : u8"该票货物尚未到货");
    const std::vector<const CAPPParamItem*> asked = store_replies::ItemsOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string id = rows[i].at("id");
        const std::string time = asked[i]->GetChildValue("arrived_time");
        (void)store.Update(kTransportOrderGoodsRecords, id,
                           Record{{"transport_order_state", to}, {"arrived_time", time}});
        CAPPParamItem* copy = answered->AddObject("item");
        copy->AddChild("id", id);
        copy->AddChild("transport_order_state", to);
        copy->AddChild("arrived_time", time);
    }
    return reply.ToJson();
}

// The goods rows named cancelled, rejected or back at work; the page has already judged each
// row's state.
std::string MoveLoadedGoods(FakeRecordStore& store, const CAPPParamItem& params, const char* to)
{
    if (store_replies::SentIds(params).empty())
        return Refusal("400", u8"缺少items");
    std::string refusal;
    const std::vector<Record> rows = NamedGoodsRows(store, params, &refusal);
    if (!refusal.empty())
        return refusal;
    const std::string remark = params.GetChildValue("reject_remark");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const Record& row : rows) {
        Record change{{"transport_order_state", to}};
        if (!remark.empty())
            change["reject_remark"] = remark;
        (void)store.Update(kTransportOrderGoodsRecords, row.at("id"), change);
        CAPPParamItem* copy = answered->AddObject("item");
        copy->AddChild("id", row.at("id"));
        for (const auto& [field, value] : change)
            copy->AddChild(field, value);
    }
    return reply.ToJson();
}

} // namespace

std::string TransportOrderEditorAnswer(FakeRecordStore& store, const std::string& path,
                                       const CAPPParamItem& params)
{
    // The through order's waybill, asked by the order editor or by a new LTL direct note.
    if (path == "/api/queryRZSOrderInventory" &&
        (params.GetChildValue("throuth") == "wms" || params.GetChildValue("wms") == "throuth"))
        return ThroughOrderWaybill(store, params);
    if (path == "/api/queryRZTransportOrder") {
        const std::string id = params.GetChildValue("id");
        // The editor reads one order with its goods, or its type alone.
        const std::string kind = params.GetChildValue("rz_query_type");
        if (id.empty() || !store.Find(kTransportOrderRecords, id) ||
            (kind != "fee|goods|s_order|s_fee" && kind != "fee"))
            return {};
        return TransportOrderReply(store, id);
    }
    if (path == "/api/setTruckDelivery" || path == "/api/unsetTruckDelivery")
        return MarkTruckDelivery(store, params, path == "/api/setTruckDelivery" ? "1" : "0");
    if (path == "/api/arrivedRZTransportOrderRelateGoods" ||
        path == "/api/unarrivedRZTransportOrderRelateGoods")
        return MarkArrival(store, params, path == "/api/arrivedRZTransportOrderRelateGoods");
    if (path == "/api/v1/transport/cancel" || path == "/api/v1/transport/uncancel" ||
        path == "/api/v1/transport/reject" || path == "/api/v1/transport/unreject")
        return MoveLoadedGoods(store, params,
                               path == "/api/v1/transport/cancel"   ? "cancelled"
                               : path == "/api/v1/transport/reject" ? "rejected"
                                                                    : "working");
    if (path == "/api/queryRZDistribution" && !params.GetChildValue("transport_order_id").empty())
        return TransportDistributionRows(store, params);
    if (path == "/api/updateRZDistribution")
        return StoreTransportDistribution(store, params);
    if (path == "/api/updateRZTransportOrderRelateGoods")
        return MarkTruckDelivery(store, params, nullptr);
    if (path != "/api/insertRZTransportOrder" && path != "/api/updateRZTransportOrder")
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    // The loading workbench's documents carry their loading time and are the yard's.
    if (sent == nullptr || sent->FindChild("loading_time") != nullptr)
        return {};
    const bool insert = path == "/api/insertRZTransportOrder";
    if (!insert && !store.Find(kTransportOrderRecords, sent->GetChildValue("id")))
        return {};
    return StoreOrder(store, *sent, insert);
}

std::string TransportOrderReply(FakeRecordStore& store, const std::string& id)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(store, id);
    if (order != nullptr)
        items->AppendCopy(order.get());
    reply.AddChild("offset", "0");
    reply.AddChild("rows", order != nullptr ? "1" : "0");
    reply.AddChild("total", order != nullptr ? "1" : "0");
    return reply.ToJson();
}
