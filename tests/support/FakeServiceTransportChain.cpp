// Transport orders and their waybills in the record store. A waybill loaded onto a truck is
// 装车中 ("loading") and names the order; it is 运输中 ("transit") once the truck departs and
// 已到达 ("arrived") when it arrives; taken off, or its truck's departure undone, it steps back.
// Arrived, it stands at the centre of its destination, which lists it as waiting to go on.
// The program reads these states only through the lists, so the dictionary's codes are used as
// they stand.

#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreAmounts.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>

namespace
{

std::string Wire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The kind of tracking event a waybill's state gives, as the dictionary's track types name them.
const char* MoveType(const char* waybillState)
{
    const std::string state = waybillState;
    if (state == "transit")
        return "depart";
    if (state == "arrived")
        return "arrive";
    if (state == "waiting")
        return "unload";
    return "track";
}

// What a waybill's tracking says when it takes the state.
std::string MoveText(const char* waybillState, const std::string& vehicleNumber)
{
    const std::string state = waybillState;
    if (state == "loading")
        return Wire(u8"已装车，车辆") + vehicleNumber;
    if (state == "transit")
        return Wire(u8"已发车，车辆") + vehicleNumber;
    if (state == "arrived")
        return Wire(u8"已到达，车辆") + vehicleNumber;
    return Wire(u8"已卸车，待装车");
}

} // namespace

namespace
{

// The goods rows as the order nests them.
void NestGoods(FakeRecordStore& store, const std::vector<FakeRecordStore::Record>& rows, CAPPParamItem& order)
{
    if (rows.empty())
        return;
    CAPPParamItem* list = order.AddArray(kTransportOrderGoods);
    for (const FakeRecordStore::Record& row : rows)
        store.WriteRecord(row, *list->AddObject("item"));
}

std::vector<FakeRecordStore::Record> GoodsRowsOf(FakeRecordStore& store, const std::string& orderId)
{
    return store.Query(kTransportOrderGoodsRecords, {{"transport_order_id", {orderId}}});
}

// A condition of the request wherever its query bar carries it (a field, or a "name"/"value"
// pair); empty when it is not there.
std::string SentCondition(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children) {
        if (child->name == name && !child->value.empty())
            return child->value;
        if (child->GetChildValue("name") == name)
            return child->GetChildValue("value");
        if (std::string inner = SentCondition(*child, name); !inner.empty())
            return inner;
    }
    return {};
}

} // namespace

std::string UnpaidFeeReply(FakeRecordStore& store, const std::vector<FakeRecordStore::Record>& records,
                           const CAPPParamItem& params, const std::vector<const char*>& parties)
{
    const std::string fee = SentCondition(params, "fee_type");
    if (fee.empty())
        return FakeRecordStore::Refusal("400", store_replies::Wire("缺少fee_type"));
    using store_replies::Field;
    std::vector<FakeRecordStore::Record> owing;
    for (const FakeRecordStore::Record& record : records) {
        if (Field(record, "is_invalid") == "1" || Field(record, "is_closed") == "1" ||
            Field(record, "is_" + fee + "_closed") == "1")
            continue;
        bool party = true;
        for (const char* field : parties)
            if (const std::string sent = SentCondition(params, field);
                !sent.empty() && Field(record, field) != sent)
                party = false;
        const long long owed =
            store_amounts::Cents(Field(record, fee)) - store_amounts::Cents(Field(record, "v_" + fee));
        if (!party || owed <= 0)
            continue;
        FakeRecordStore::Record row = record;
        row["n_" + fee] = store_amounts::Money(owed);
        owing.push_back(std::move(row));
    }
    const auto [offset, count] = store_replies::PageOf(params);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t n = static_cast<size_t>(offset); n < owing.size() && n < static_cast<size_t>(offset + count);
         ++n)
        store.WriteRecord(owing[n], *items->AddObject("item"));
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(owing.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(owing.size()));
    return reply.ToJson();
}

std::unique_ptr<CAPPParamItem> StoredTransportOrder(FakeRecordStore& store, const std::string& id)
{
    if (id.empty())
        return nullptr;
    const std::optional<FakeRecordStore::Record> held = store.Find(kTransportOrderRecords, id);
    if (!held)
        return nullptr;
    auto order = std::make_unique<CAPPParamItem>();
    order->name = "item";
    store.WriteRecord(*held, *order);
    NestGoods(store, GoodsRowsOf(store, id), *order);
    return order;
}

std::vector<std::unique_ptr<CAPPParamItem>> StoredTransportOrders(FakeRecordStore& store)
{
    std::map<std::string, std::vector<FakeRecordStore::Record>> goods;
    for (FakeRecordStore::Record& row : store.Query(kTransportOrderGoodsRecords, {}))
        goods[row["transport_order_id"]].push_back(std::move(row));
    std::vector<std::unique_ptr<CAPPParamItem>> orders;
    for (const FakeRecordStore::Record& held : store.Query(kTransportOrderRecords, {})) {
        auto order = std::make_unique<CAPPParamItem>();
        order->name = "item";
        store.WriteRecord(held, *order);
        if (const auto rows = goods.find(held.at("id")); rows != goods.end())
            NestGoods(store, rows->second, *order);
        orders.push_back(std::move(order));
    }
    return orders;
}

// The samples' other branch, 宁波分公司: the service tells a branch of another branch's trucks
// only when they come to it, so each of them the store holds is on its way here.
constexpr const char* kOtherBranchDepartment = "15";

bool DispatchedByAnotherBranch(const CAPPParamItem& order)
{
    return order.GetChildValue("department_id") == kOtherBranchDepartment;
}

bool DispatchedByAnotherBranch(const std::map<std::string, std::string>& order)
{
    const auto department = order.find("department_id");
    return department != order.end() && department->second == kOtherBranchDepartment;
}

std::vector<std::unique_ptr<CAPPParamItem>> BranchTransportOrders(FakeRecordStore& store)
{
    std::vector<std::unique_ptr<CAPPParamItem>> orders = StoredTransportOrders(store);
    std::erase_if(orders, [](const std::unique_ptr<CAPPParamItem>& order) {
        return DispatchedByAnotherBranch(*order);
    });
    return orders;
}

void KeepTransportOrder(FakeRecordStore& store, const CAPPParamItem& order)
{
    const std::string id = order.GetChildValue("id");
    CAPPParamItem fields;
    for (const auto& field : order.children)
        if (field->name != kTransportOrderGoods)
            fields.AppendCopy(field.get());
    if (!store.Update(kTransportOrderRecords, id, fields))
        (void)store.Adopt(kTransportOrderRecords, fields);
    const CAPPParamItem* goods = order.FindChild(kTransportOrderGoods);
    if (goods == nullptr)
        return;
    // Stored again in the order sent, so that the rows read back in loading order.
    for (const FakeRecordStore::Record& row :
         store.Query(kTransportOrderGoodsRecords, {{"transport_order_id", {id}}}, 0, 0, nullptr, {"id"}))
        (void)store.Remove(kTransportOrderGoodsRecords, row.at("id"));
    for (const auto& sent : goods->children) {
        CAPPParamItem row;
        row.CopyFrom(sent.get());
        row.SetChildValue("transport_order_id", id);
        const std::string rowId = row.GetChildValue("id");
        if (rowId.empty())
            (void)store.Insert(kTransportOrderGoodsRecords, row);
        else if (!store.Update(kTransportOrderGoodsRecords, rowId, row))
            (void)store.Adopt(kTransportOrderGoodsRecords, row);
    }
}

std::vector<std::string> LoadedWaybillIds(FakeRecordStore& store, const std::string& orderId)
{
    std::vector<std::string> ids;
    for (const FakeRecordStore::Record& row : GoodsRowsOf(store, orderId))
        ids.push_back(row.count("shipping_order_id") != 0 ? row.at("shipping_order_id") : std::string());
    return ids;
}

void MoveLoadedWaybills(FakeRecordStore& store, const CAPPParamItem& order, const char* waybillState)
{
    const CAPPParamItem* goods = order.FindChild(kTransportOrderGoods);
    if (goods == nullptr || waybillState == nullptr)
        return;
    for (const auto& row : goods->children)
        MoveWaybill(store, row->GetChildValue("shipping_order_id"), waybillState, order.GetChildValue("id"),
                    order.GetChildValue("vehicle_number"));
}

// A named namespace: the support files are compiled in unity batches.
namespace centre_arrivals
{

// The code of a delivery kind as the centre's lists ask for it; a code stays as it is.
std::string DeliveryKindCode(const std::string& kind)
{
    const std::pair<const char8_t*, const char*> names[] = {{u8"送货", "delivery"},
                                                            {u8"送货上门", "home_delivery"},
                                                            {u8"自提", "pickup"},
                                                            {u8"客户自提", "pickup"}};
    for (const auto& [name, code] : names)
        if (kind == reinterpret_cast<const char*>(name))
            return code;
    return kind;
}

// A waybill whose truck arrived stands at the centre of its destination: it waits there to be
// delivered or picked up ("dc_state" "waiting"), of the delivery kind it was entered with, at
// its destination. The arrival undone takes it off the centre again. A waybill the centre held
// before (a sample) keeps the centre's state of it.
void BringToCentre(const FakeRecordStore::Record& waybill, const char* waybillState,
                   FakeRecordStore::Record& fields)
{
    using store_replies::Field;
    const bool arrives = std::strcmp(waybillState, "arrived") == 0;
    const bool wasArrived = Field(waybill, "shipping_order_state") == "arrived";
    if (arrives && !wasArrived && Field(waybill, "dc_state").empty()) {
        fields["dc_state"] = "waiting";
        fields["dc_delivery_type"] = DeliveryKindCode(Field(waybill, "delivery_type"));
        fields["dc_dispatch_station_name"] = Field(waybill, "dest_station");
    } else if (!arrives && wasArrived) {
        fields["dc_state"] = "";
    }
}

} // namespace centre_arrivals

void MoveWaybill(FakeRecordStore& store, const std::string& waybillId, const char* waybillState,
                 const std::string& orderId, const std::string& vehicleNumber, const std::string& site)
{
    if (waybillId.empty() || !store.Find(kWaybillRecords, waybillId))
        return;
    const bool waiting = std::strcmp(waybillState, "waiting") == 0;
    FakeRecordStore::Record fields = {{"shipping_order_state", waybillState},
                                      {"transport_order_id", waiting ? "" : orderId}};
    centre_arrivals::BringToCentre(*store.Find(kWaybillRecords, waybillId), waybillState, fields);
    (void)store.Update(kWaybillRecords, waybillId, fields);
    TrackWaybill(store, waybillId, MoveType(waybillState), MoveText(waybillState, vehicleNumber), site);
}

void TrackWaybill(FakeRecordStore& store, const std::string& waybillId, const char* opType,
                  const std::string& text, const std::string& site)
{
    const std::optional<FakeRecordStore::Record> waybill = store.Find(kWaybillRecords, waybillId);
    if (!waybill)
        return;
    // The event stands at the branch that took the step: the destination once arrived.
    const bool arrived =
        waybill->count("shipping_order_state") != 0 && waybill->at("shipping_order_state") == "arrived";
    const auto station = waybill->find(arrived ? "dest_station" : "origin_station");
    CAPPParamItem event;
    event.AddChild("order_type", "s_order");
    event.AddChild("order_id", waybillId);
    event.AddChild("number", store_replies::Field(*waybill, "number"));
    event.AddChild("department_id", store_replies::Field(*waybill, "department_id"));
    event.AddChild("op_type", opType);
    event.AddChild("op_time", store_replies::NowText());
    event.AddChild("site_name", !site.empty()               ? site
                                : station != waybill->end() ? station->second
                                                            : std::string());
    event.AddChild("descr", text);
    (void)store.Insert(kTrackingRecords, event);
}

std::vector<FakeRecordStore::Record> WaybillEvents(FakeRecordStore& store, const std::string& waybillId)
{
    std::vector<FakeRecordStore::Record> events =
        store.Query(kTrackingRecords, {{"order_type", {"s_order"}}, {"order_id", {waybillId}}});
    // In the order they happened; events of one second in the order they were stored.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return store_replies::Field(a, "op_time") < store_replies::Field(b, "op_time");
    });
    return events;
}

std::string WaybillTrackingReply(FakeRecordStore& store, const std::string& waybillId)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* first = reply.AddArray("items")->AddObject("item");
    first->AddChild("id", waybillId);
    CAPPParamItem* tracking = first->AddArray("tracking");
    for (const FakeRecordStore::Record& event : WaybillEvents(store, waybillId))
        store.WriteRecord(event, *tracking->AddObject("item"));
    return reply.ToJson();
}

const char* WaybillStateAfter(const std::string& transportOrderState)
{
    if (transportOrderState == "loaded")
        return "loading";
    if (transportOrderState == "working")
        return "transit";
    if (transportOrderState == "arrived")
        return "arrived";
    return nullptr;
}
