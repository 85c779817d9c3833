#include "tests/support/FakeTransportOrderBook.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <optional>

namespace
{

constexpr const char* kOrderGoods = kTransportOrderGoods;

std::unique_ptr<CAPPParamItem> ParseFixture(const std::string& name)
{
    auto tree = std::make_unique<CAPPParamItem>();
    const std::string text = FakeService::FixtureText(name);
    (void)ParseJsonText(tree.get(), text.c_str(), static_cast<int>(text.size()));
    return tree;
}

// A refusal in the service's manner: 400 a request without what it needs, 404 a record not held,
// 409 a step its record's state does not allow.
std::string Refusal(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, reinterpret_cast<const char*>(message));
}

} // namespace

FakeService::TransportOrderBook::TransportOrderBook(FakeRecordStore& store) : m_store(store)
{
    // The waybills loaded on some of the sample orders, given to the orders the store holds
    // without goods of their own (a kept demo's orders keep theirs).
    const std::unique_ptr<CAPPParamItem> goods = ParseFixture("transport_order_goods.json");
    for (const auto& loaded : goods->children) {
        std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(m_store, loaded->name);
        if (order == nullptr || order->FindChild(kOrderGoods) != nullptr)
            continue;
        CAPPParamItem* list = order->AddArray(kOrderGoods);
        for (const auto& row : loaded->children) {
            CAPPParamItem* copy = list->AddObject("item");
            copy->CopyFrom(row.get());
            copy->name = "item";
            copy->SetChildValue("transport_order_id", loaded->name);
        }
        KeepTransportOrder(m_store, *order);
    }
}

// A waybill as the stock answers it: the store's (the other branch's sample stock among them).
bool FakeService::TransportOrderBook::CopyStockWaybill(const std::string& id, CAPPParamItem& into) const
{
    if (id.empty())
        return false;
    const std::optional<FakeRecordStore::Record> held = m_store.Find(kWaybillRecords, id);
    if (held)
        m_store.WriteRecord(*held, into);
    return held.has_value();
}

FakeService::TransportOrderBook::~TransportOrderBook() = default;

FakeService::TransportOrderBook& FakeService::TransportOrders()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_transportOrders)
        m_transportOrders = std::make_shared<TransportOrderBook>(*m_records);
    return *m_transportOrders;
}

std::string FakeService::TransportOrderBook::Reply(const std::string& id) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(m_store, id);
    if (order != nullptr)
        items->AppendCopy(order.get());
    reply.AddChild("offset", "0");
    reply.AddChild("rows", order != nullptr ? "1" : "0");
    reply.AddChild("total", order != nullptr ? "1" : "0");
    return reply.ToJson();
}

std::string FakeService::TransportOrderBook::Store(const CAPPParamItem& sent, bool insert)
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
        const std::optional<FakeRecordStore::Record> stored = m_store.Insert(kTransportOrderRecords, fresh, &refusal);
        if (!stored)
            return refusal;
        id = stored->at("id");
        order = StoredTransportOrder(m_store, id);
    } else {
        order = StoredTransportOrder(m_store, id);
        if (order == nullptr)
            return FakeRecordStore::UnknownRecord(kTransportOrderRecords, id);
        for (const auto& field : sent.children)
            if (field->children.empty() && field->name != "id")
                order->SetChildValue(field->name, field->value);
    }
    if (const CAPPParamItem* goods = sent.FindChild(kOrderGoods)) {
        // The waybills no longer on the order wait again; those on it are loaded.
        MoveLoadedWaybills(m_store, *order, "waiting");
        order->RemoveChildren(kOrderGoods);
        CAPPParamItem* list = order->AddArray(kOrderGoods);
        for (const auto& row : goods->children) {
            CAPPParamItem* copy = list->AddObject("item");
            // The stock's waybill fields come back with the loaded quantities sent.
            (void)CopyStockWaybill(row->GetChildValue("shipping_order_id"), *copy);
            copy->name = "item";
            for (const auto& field : row->children)
                copy->SetChildValue(field->name, field->value);
            if (row->GetChildValue("id").empty())
                copy->SetChildValue("id", std::to_string(m_nextGoodsId++));
            copy->SetChildValue("transport_order_id", id);
        }
        MoveLoadedWaybills(m_store, *order, WaybillStateAfter(order->GetChildValue("transport_order_state")));
    }
    KeepTransportOrder(m_store, *order);
    ++m_saves;
    return Reply(id);
}

std::string FakeService::TransportOrderBook::StockWaybill(const CAPPParamItem& params) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    CAPPParamItem waybill;
    if (CopyStockWaybill(params.GetChildValue("id"), waybill)) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(&waybill);
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string FakeService::TransportOrderBook::Answer(const std::string& path, const CAPPParamItem& params)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The through order's waybill, asked by the order editor or by a new LTL direct note.
    if (path == "/api/queryRZSOrderInventory" &&
        (params.GetChildValue("throuth") == "wms" || params.GetChildValue("wms") == "throuth"))
        return StockWaybill(params);
    if (path == "/api/queryRZTransportOrder") {
        const std::string id = params.GetChildValue("id");
        // The editor reads one order with its goods, or its type alone.
        const std::string kind = params.GetChildValue("rz_query_type");
        if (id.empty() || !m_store.Find(kTransportOrderRecords, id) || (kind != "fee|goods|s_order|s_fee" && kind != "fee"))
            return {};
        return Reply(id);
    }
    if (path == "/api/setTruckDelivery" || path == "/api/unsetTruckDelivery")
        return MarkTruckDelivery(params, path == "/api/setTruckDelivery" ? "1" : "0");
    if (path == "/api/arrivedRZTransportOrderRelateGoods" || path == "/api/unarrivedRZTransportOrderRelateGoods")
        return MarkArrival(params, path == "/api/arrivedRZTransportOrderRelateGoods");
    if (path == "/api/v1/transport/cancel" || path == "/api/v1/transport/uncancel" ||
        path == "/api/v1/transport/reject" || path == "/api/v1/transport/unreject")
        return MoveLoadedGoods(params, path == "/api/v1/transport/cancel"   ? "cancelled"
                                       : path == "/api/v1/transport/reject" ? "rejected"
                                                                            : "working");
    if (path == "/api/queryRZDistribution" && !params.GetChildValue("transport_order_id").empty())
        return DistributionRows(params);
    if (path == "/api/updateRZDistribution")
        return StoreDistribution(params);
    if (path == "/api/updateRZTransportOrderRelateGoods")
        return MarkTruckDelivery(params, nullptr);
    if (path != "/api/insertRZTransportOrder" && path != "/api/updateRZTransportOrder")
        return {};
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* sent = items != nullptr ? items->FindChild("item") : nullptr;
    // The loading workbench's documents carry their loading time and are the yard's.
    if (sent == nullptr || sent->FindChild("loading_time") != nullptr)
        return {};
    const bool insert = path == "/api/insertRZTransportOrder";
    if (!insert && !m_store.Find(kTransportOrderRecords, sent->GetChildValue("id")))
        return {};
    return Store(*sent, insert);
}

std::string FakeService::TransportOrderBook::MarkTruckDelivery(const CAPPParamItem& params, const char* mark)
{
    const CAPPParamItem* items = params.FindChild("items");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    std::vector<std::unique_ptr<CAPPParamItem>> orders = StoredTransportOrders(m_store);
    if (items != nullptr)
        for (const auto& asked : items->children) {
            const std::string id = asked->GetChildValue("id");
            for (const auto& order : orders) {
                CAPPParamItem* goods = order->FindChild(kOrderGoods);
                if (goods == nullptr)
                    continue;
                for (const auto& row : goods->children) {
                    if (row->GetChildValue("id") != id)
                        continue;
                    // Arrived goods stay where they are, as the service keeps them.
                    if (row->GetChildValue("transport_order_state") == "arrived")
                        return Refusal("409", u8"该票货物已经到货");
                    // Without a mark the row takes the one sent with it.
                    const std::string value = mark != nullptr ? mark : asked->GetChildValue("is_truck_delivery");
                    row->SetChildValue("is_truck_delivery", value);
                    row->SetChildValue("is_truck_dirty", "0");
                    CAPPParamItem* copy = answered->AddObject("item");
                    copy->AddChild("id", id);
                    copy->AddChild("is_truck_delivery", value);
                    copy->AddChild("is_truck_dirty", "0");
                }
            }
        }
    for (const auto& order : orders)
        KeepTransportOrder(m_store, *order);
    ++m_truckMoves;
    return reply.ToJson();
}

std::string FakeService::TransportOrderBook::MarkArrival(const CAPPParamItem& params, bool arrived)
{
    const char* from = arrived ? "working" : "arrived";
    const char* to = arrived ? "arrived" : "working";
    const CAPPParamItem* items = params.FindChild("items");
    std::vector<std::unique_ptr<CAPPParamItem>> orders = StoredTransportOrders(m_store);
    std::vector<std::pair<CAPPParamItem*, std::string>> rows; // with the arrival time sent
    if (items != nullptr)
        for (const auto& asked : items->children)
            for (const auto& order : orders)
                if (CAPPParamItem* goods = order->FindChild(kOrderGoods))
                    for (const auto& row : goods->children)
                        if (row->GetChildValue("id") == asked->GetChildValue("id")) {
                            if (row->GetChildValue("transport_order_state") != from)
                                return Refusal("409", arrived ? u8"该票货物不在运输中" : u8"该票货物尚未到货");
                            rows.emplace_back(row.get(), asked->GetChildValue("arrived_time"));
                        }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (const auto& [row, time] : rows) {
        row->SetChildValue("transport_order_state", to);
        row->SetChildValue("arrived_time", time);
        CAPPParamItem* copy = answered->AddObject("item");
        copy->AddChild("id", row->GetChildValue("id"));
        copy->AddChild("transport_order_state", to);
        copy->AddChild("arrived_time", time);
    }
    for (const auto& order : orders)
        KeepTransportOrder(m_store, *order);
    return reply.ToJson();
}

std::string FakeService::TransportOrderBook::MoveLoadedGoods(const CAPPParamItem& params, const char* to)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return Refusal("400", u8"缺少items");
    std::vector<std::unique_ptr<CAPPParamItem>> orders = StoredTransportOrders(m_store);
    std::vector<CAPPParamItem*> rows;
    for (const auto& asked : items->children) {
        CAPPParamItem* found = nullptr;
        for (const auto& order : orders)
            if (CAPPParamItem* goods = order->FindChild(kOrderGoods))
                for (const auto& row : goods->children)
                    if (row->GetChildValue("id") == asked->GetChildValue("id"))
                        found = row.get();
        // One unknown row refuses the whole request, as the service does.
        if (found == nullptr)
            return Refusal("404", u8"运输货物不存在");
        rows.push_back(found);
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    for (CAPPParamItem* row : rows) {
        row->SetChildValue("transport_order_state", to);
        CAPPParamItem* copy = answered->AddObject("item");
        copy->AddChild("id", row->GetChildValue("id"));
        copy->AddChild("transport_order_state", to);
        if (const std::string remark = params.GetChildValue("reject_remark"); !remark.empty()) {
            row->SetChildValue("reject_remark", remark);
            copy->AddChild("reject_remark", remark);
        }
    }
    for (const auto& order : orders)
        KeepTransportOrder(m_store, *order);
    return reply.ToJson();
}

int FakeService::TransportOrderBook::TruckMoveCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_truckMoves;
}

std::vector<std::string> FakeService::TransportOrderBook::WaybillsOf(const std::string& orderId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(m_store, orderId);
    if (order == nullptr)
        return ids;
    if (const CAPPParamItem* goods = order->FindChild(kOrderGoods))
        for (const auto& row : goods->children)
            ids.push_back(row->GetChildValue("shipping_order_id"));
    return ids;
}

std::string FakeService::TransportOrderBook::Field(const std::string& orderId, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(m_store, orderId);
    return order != nullptr ? order->GetChildValue(name) : std::string();
}

int FakeService::TransportOrderBook::SaveCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_saves;
}
