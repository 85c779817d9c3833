// Transport orders and their waybills in the record store. A waybill loaded onto a truck is
// 装车中 ("loading") and names the order; it is 运输中 ("transit") once the truck departs and
// 已到达 ("arrived") when it arrives; taken off, or its truck's departure undone, it steps back.
// The program reads these states only through the lists, so the dictionary's codes are used as
// they stand.

#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "src/params/ParamItem.h"

#include <ctime>
#include <cstring>
#include <optional>

namespace
{

std::string Wire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::string TrackingTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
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
    return order;
}

std::vector<std::unique_ptr<CAPPParamItem>> StoredTransportOrders(FakeRecordStore& store)
{
    std::vector<std::unique_ptr<CAPPParamItem>> orders;
    for (const FakeRecordStore::Record& held : store.Query(kTransportOrderRecords, {})) {
        auto order = std::make_unique<CAPPParamItem>();
        order->name = "item";
        store.WriteRecord(held, *order);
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
    std::erase_if(orders, [](const std::unique_ptr<CAPPParamItem>& order) { return DispatchedByAnotherBranch(*order); });
    return orders;
}

void KeepTransportOrder(FakeRecordStore& store, const CAPPParamItem& order)
{
    (void)store.Update(kTransportOrderRecords, order.GetChildValue("id"), order);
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

void MoveWaybill(FakeRecordStore& store, const std::string& waybillId, const char* waybillState,
                 const std::string& orderId, const std::string& vehicleNumber)
{
    if (waybillId.empty() || !store.Find(kWaybillRecords, waybillId))
        return;
    const bool waiting = std::strcmp(waybillState, "waiting") == 0;
    (void)store.Update(kWaybillRecords, waybillId,
                       FakeRecordStore::Record{{"shipping_order_state", waybillState},
                                               {"transport_order_id", waiting ? "" : orderId}});
    TrackWaybill(store, waybillId, MoveText(waybillState, vehicleNumber));
}

void TrackWaybill(FakeRecordStore& store, const std::string& waybillId, const std::string& text)
{
    const std::optional<FakeRecordStore::Record> waybill = store.Find(kWaybillRecords, waybillId);
    if (!waybill)
        return;
    // The event stands at the branch that took the step: the destination once arrived.
    const bool arrived = waybill->count("shipping_order_state") != 0 && waybill->at("shipping_order_state") == "arrived";
    const auto site = waybill->find(arrived ? "dest_station" : "origin_station");
    CAPPParamItem event;
    event.AddChild("shipping_order_id", waybillId);
    event.AddChild("op_time", TrackingTime());
    event.AddChild("site_name", site != waybill->end() ? site->second : std::string());
    event.AddChild("descr", text);
    (void)store.Insert(kTrackingRecords, event);
}

std::string WaybillTrackingReply(FakeRecordStore& store, const std::string& waybillId)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* first = reply.AddArray("items")->AddObject("item");
    first->AddChild("id", waybillId);
    CAPPParamItem* tracking = first->AddArray("tracking");
    for (const FakeRecordStore::Record& event : store.Query(kTrackingRecords, {{"shipping_order_id", {waybillId}}}))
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
