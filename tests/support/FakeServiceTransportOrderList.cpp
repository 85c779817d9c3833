// The transport orders as the management list sees them: listed by its conditions a page at a
// time, departed, arrived, verified, invalidated, deleted (invalidated ones only) and their
// interface errors cleared, as the service does it; the drivers and vehicles of the orders as
// the query bar's choices.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace
{

constexpr const char* kListGoods = kTransportOrderGoods;

// What a state action does to each order it names and the right the service checks. A truck
// departs loaded, arrives on its way, and each undoing leaves the state its step gave (departing
// a departed truck is refused); a deleted order was invalidated first. The waybills on an order
// move with it, and an invalidated order's waybills wait for loading again.
struct OrderChange {
    const char* path;
    const char* field;
    const char* value;
    const char* right;
    const char* from = nullptr;  // the state the order must be in; null: any
    const char* stamp = nullptr; // the time field the step keeps as the request sent it
};

constexpr OrderChange kOrderChanges[] = {
    {"/api/departRZTransportOrder", "transport_order_state", "working", "rz_transport_order_depart", "loaded",
     "dispatch_time"},
    {"/api/undepartRZTransportOrder", "transport_order_state", "loaded", "rz_transport_order_undepart",
     "working"},
    {"/api/arrivedRZTransportOrder", "transport_order_state", "arrived", "rz_transport_order_arrived",
     "working", "arrived_time"},
    {"/api/unarrivedRZTransportOrder", "transport_order_state", "working", "rz_transport_order_unarrived",
     "arrived"},
    // 到车记录's arrival of a truck of the branch is the same step as 发车记录's.
    {"/api/arrivedInboundRZTransportOrder", "transport_order_state", "arrived",
     "rz_inbound_transport_ordr_arrived", "working", "arrived_time"},
    {"/api/unarrivedInboundRZTransportOrder", "transport_order_state", "working",
     "rz_inbound_transport_order_cancel_arrived", "arrived"},
    {"/api/verifyRZTransportOrder", "is_verified", "1", "rz_transport_order_verify"},
    {"/api/unverifyRZTransportOrder", "is_verified", "0", "rz_transport_order_unverify"},
    {"/api/invalidRZTransportOrder", "is_invalid", "1", "rz_transport_order_invalid"},
    {"/api/clearTransportOrderIFError", "if_err", "0", nullptr},
    {"/api/deleteRZTransportOrder", nullptr, nullptr, "rz_transport_order_delete"},
};

// The order the list names: by its id, or by the transport order an error was raised for.
std::unique_ptr<CAPPParamItem> NamedOrder(FakeRecordStore& store, const std::string& named)
{
    if (named.empty())
        return nullptr;
    if (std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(store, named))
        return order;
    for (std::unique_ptr<CAPPParamItem>& order : StoredTransportOrders(store))
        if (order->GetChildValue("transport_order_id") == named)
            return std::move(order);
    return nullptr;
}

// A refusal in the service's manner: 403 a right the login lacks, 409 a step out of order.
std::string OrderListRefusal(const char* code, const char8_t* message)
{
    return FakeRecordStore::Refusal(code, reinterpret_cast<const char*>(message));
}

std::vector<std::string> OrderIdsNamed(const CAPPParamItem& params)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = params.FindChild("items")) {
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    } else if (!params.GetChildValue("id").empty()) {
        ids.push_back(params.GetChildValue("id"));
    }
    return ids;
}

// The value the request sent for the order: its own item's, else the request's.
std::string SentValueFor(const CAPPParamItem& params, const std::string& id, const char* field)
{
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            if (item->GetChildValue("id") == id && !item->GetChildValue(field).empty())
                return item->GetChildValue(field);
    return params.GetChildValue(field);
}

// Whether the request names the condition anywhere (the write-off lists ask with their 结清
// filter, the management list does not).
bool OrderListNames(const CAPPParamItem& node, const std::string& name)
{
    for (const auto& child : node.children)
        if (child->name == name || child->GetChildValue("name") == name || OrderListNames(*child, name))
            return true;
    return false;
}

// An order as a list row: without its loaded waybills.
void AddOrderRow(CAPPParamItem* items, const CAPPParamItem& order)
{
    CAPPParamItem* row = items->AddObject("item");
    for (const auto& field : order.children)
        if (field->name != kListGoods)
            row->AddChild(field->name, field->value);
}

std::string ListTransportOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::unique_ptr<CAPPParamItem>> orders = BranchTransportOrders(store);
    std::vector<const CAPPParamItem*> rows;
    const std::string state = params.GetChildValue("transport_order_state");
    for (const auto& order : orders) {
        const bool invalid = order->GetChildValue("is_invalid") == "1";
        bool wanted =
            state.empty() ||
            (state == "invalid" ? invalid
                                : !invalid && order->GetChildValue("transport_order_state") == state);
        for (const char* field : {"vehicle_number", "driver_name"}) {
            const std::string value = params.GetChildValue(field);
            if (!value.empty() && order->GetChildValue(field) != value)
                wanted = false;
        }
        if (wanted)
            rows.push_back(order.get());
    }
    const size_t total = rows.size();
    const size_t offset =
        std::min<size_t>(std::strtoul(params.GetChildValue("offset").c_str(), nullptr, 10), total);
    const size_t asked = std::strtoul(params.GetChildValue("rows").c_str(), nullptr, 10);
    const size_t end = asked > 0 ? std::min(total, offset + asked) : total;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t pos = offset; pos < end; ++pos)
        AddOrderRow(items, *rows[pos]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(end - offset));
    reply.AddChild("total", std::to_string(total));
    if (offset == 0)
        reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

// 到车记录: the trucks coming toward the asking department, once departed (on their way or
// arrived): the other branches' trucks, and the department's own, as the stand-in's accounts work
// at one branch whose trucks unload at its own sites.
std::string ListInboundOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string department = params.GetChildValue("department_id");
    const std::string state = params.GetChildValue("transport_order_state");
    std::vector<std::unique_ptr<CAPPParamItem>> rows = StoredTransportOrders(store);
    std::erase_if(rows, [&](const std::unique_ptr<CAPPParamItem>& order) {
        const std::string held = order->GetChildValue("transport_order_state");
        const bool departed = held == "working" || held == "arrived";
        const bool towardUs = DispatchedByAnotherBranch(*order) ||
                              (!department.empty() && order->GetChildValue("department_id") == department);
        return order->GetChildValue("is_invalid") == "1" || !departed || !towardUs ||
               (!state.empty() && held != state);
    });
    const size_t total = rows.size();
    const size_t offset =
        std::min<size_t>(std::strtoul(params.GetChildValue("offset").c_str(), nullptr, 10), total);
    const size_t asked = std::strtoul(params.GetChildValue("rows").c_str(), nullptr, 10);
    const size_t end = asked > 0 ? std::min(total, offset + asked) : total;
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (size_t pos = offset; pos < end; ++pos)
        AddOrderRow(items, *rows[pos]);
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(end - offset));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// An arrival or its undoing names the unloading points it is for, one item each; an item
// without a point is the whole order.
bool StepsByUnloadingPoint(const OrderChange& change)
{
    return change.field != nullptr && std::string(change.field) == "transport_order_state" &&
           (std::string(change.value) == "arrived" ||
            (change.from != nullptr && std::string(change.from) == "arrived"));
}

std::set<std::string> PointsNamedFor(const CAPPParamItem& params, const std::string& id)
{
    std::set<std::string> points;
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children)
            if (item->GetChildValue("id") == id && !item->GetChildValue("dest_station_name").empty())
                points.insert(item->GetChildValue("dest_station_name"));
    return points;
}

// A goods row goes with the step when the request names no point, when it is unloaded at a named
// point, or when it names no point of its own (it leaves the truck with the first).
bool TakesPart(const CAPPParamItem& row, const std::set<std::string>& points)
{
    const std::string point = row.GetChildValue("dest_station_name");
    return points.empty() || point.empty() || points.count(point) != 0;
}

// Whether the step may go: some row at the named points holds the state it moves from; a step of
// the whole order (no point named, or a truck without goods rows) asks the order's own state.
bool PointsAreInStep(const CAPPParamItem& order, const std::set<std::string>& points, const char* from)
{
    const CAPPParamItem* goods = order.FindChild(kListGoods);
    if (points.empty() || goods == nullptr || goods->children.empty())
        return order.GetChildValue("transport_order_state") == from;
    return std::any_of(goods->children.begin(), goods->children.end(), [&](const auto& row) {
        return TakesPart(*row, points) && row->GetChildValue("transport_order_state") == from;
    });
}

// The goods at the points take the state, their waybills arriving (or back on their way) at their
// point; the truck has arrived once none of its goods is still on the way.
void StepAtPoints(FakeRecordStore& store, CAPPParamItem& order, const std::set<std::string>& points,
                  const OrderChange& change)
{
    CAPPParamItem* goods = order.FindChild(kListGoods);
    bool underway = false;
    if (goods != nullptr) {
        for (const auto& row : goods->children) {
            if (TakesPart(*row, points) && row->GetChildValue("transport_order_state") == change.from) {
                row->SetChildValue("transport_order_state", change.value);
                MoveWaybill(store, row->GetChildValue("shipping_order_id"), WaybillStateAfter(change.value),
                            order.GetChildValue("id"), order.GetChildValue("vehicle_number"),
                            row->GetChildValue("dest_station_name"));
            }
            underway = underway || row->GetChildValue("transport_order_state") == "working";
        }
    }
    const bool arriving = std::string(change.value) == "arrived";
    order.SetChildValue(change.field, arriving && underway ? "working" : change.value);
}

std::string ChangeTransportOrders(FakeRecordStore& store, const std::string& path,
                                  const CAPPParamItem& params)
{
    const OrderChange* change = nullptr;
    for (const OrderChange& entry : kOrderChanges)
        if (path == entry.path)
            change = &entry;
    std::vector<std::unique_ptr<CAPPParamItem>> orders;
    std::set<std::string> taken;
    // An order named by several items (one per unloading point) takes the step once.
    for (const std::string& named : OrderIdsNamed(params))
        if (taken.insert(named).second)
            orders.push_back(NamedOrder(store, named));
    // The service takes all or nothing: one order not invalidated refuses the delete, one order
    // out of the state the step leaves refuses the step.
    const bool byPoint = StepsByUnloadingPoint(*change);
    for (const auto& order : orders) {
        if (change->field == nullptr && order->GetChildValue("is_invalid") != "1")
            return OrderListRefusal("409", u8"只能删除已作废的运输单");
        const bool inStep =
            change->from == nullptr ||
            (byPoint
                 ? PointsAreInStep(*order, PointsNamedFor(params, order->GetChildValue("id")), change->from)
                 : order->GetChildValue("transport_order_state") == change->from);
        if (!inStep)
            return FakeRecordStore::OutOfOrder(kTransportOrderRecords, order->GetChildValue("number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& order : orders) {
        const std::string id = order->GetChildValue("id");
        if (change->field == nullptr) {
            (void)store.Remove(kTransportOrderRecords, id);
            CAPPParamItem* gone = items->AddObject("item");
            gone->AddChild("id", id);
            gone->AddChild("is_deleted", "1");
            continue;
        }
        if (byPoint)
            StepAtPoints(store, *order, PointsNamedFor(params, id), *change);
        else
            order->SetChildValue(change->field, change->value);
        if (change->stamp != nullptr)
            if (const std::string time = SentValueFor(params, id, change->stamp); !time.empty())
                order->SetChildValue(change->stamp, time);
        if (change->from != nullptr && !byPoint) {
            // The loaded goods travel with their truck.
            if (CAPPParamItem* goods = order->FindChild(kListGoods))
                for (const auto& row : goods->children)
                    row->SetChildValue("transport_order_state", change->value);
            MoveLoadedWaybills(store, *order, WaybillStateAfter(change->value));
        }
        if (path == "/api/invalidRZTransportOrder")
            MoveLoadedWaybills(store, *order, "waiting");
        KeepTransportOrder(store, *order);
        AddOrderRow(items, *order);
    }
    return reply.ToJson();
}

std::string ListLoadedGoods(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Each loaded waybill with what its truck's order says of it.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    const std::string state = params.GetChildValue("transport_order_state");
    for (const auto& order : StoredTransportOrders(store)) {
        const CAPPParamItem* goods = order->FindChild(kListGoods);
        if (goods == nullptr || (!state.empty() && order->GetChildValue("transport_order_state") != state))
            continue;
        for (const auto& loaded : goods->children) {
            CAPPParamItem* row = items->AddObject("item");
            row->CopyFrom(loaded.get());
            row->name = "item";
            row->SetChildValue("transport_order_id", order->GetChildValue("id"));
            row->SetChildValue("t_number", order->GetChildValue("number"));
            for (const char* field :
                 {"dispatch_time", "transport_type", "vehicle_number", "driver_name", "driver_phone"})
                row->SetChildValue(field, order->GetChildValue(field));
            // A row's own state and unloading point (目的网点) stand; the truck's fill what it lacks.
            for (const char* field : {"transport_order_state", "dest_station_name"})
                if (row->GetChildValue(field).empty())
                    row->SetChildValue(field, order->GetChildValue(field));
        }
    }
    const size_t total = items->children.size();
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(total));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    return reply.ToJson();
}

std::string ReturnLoadedGoods(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The goods rows of the orders; the loading yard answers for its other documents.
    std::vector<FakeRecordStore::Record> rows;
    for (const std::string& id : OrderIdsNamed(params)) {
        std::optional<FakeRecordStore::Record> row =
            id.empty() ? std::nullopt : store.Find(kTransportOrderGoodsRecords, id);
        if (!row)
            return {};
        rows.push_back(std::move(*row));
    }
    if (rows.empty())
        return {};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const FakeRecordStore::Record& row : rows) {
        const std::string waybill = store_replies::Field(row, "shipping_order_id");
        const std::string order = store_replies::Field(row, "transport_order_id");
        CAPPParamItem* gone = items->AddObject("item");
        gone->AddChild("id", row.at("id"));
        gone->AddChild("is_deleted", "1");
        gone->AddChild("transport_order_id", order);
        gone->AddChild("shipping_order_id", waybill);
        (void)store.Remove(kTransportOrderGoodsRecords, row.at("id"));
        // Back in the warehouse, the waybill waits for loading again.
        MoveWaybill(store, waybill, "waiting", order, {});
    }
    return reply.ToJson();
}

} // namespace

std::string TransportOrderListAnswer(FakeRecordStore& store, const FakeService& service,
                                     const std::string& path, const CAPPParamItem& params)
{
    const bool listing = path == "/api/queryRZTransportOrder" && params.GetChildValue("id").empty() &&
                         params.GetChildValue("rz_query_type") == "fee|finance" &&
                         !OrderListNames(params, "is_closed");
    const bool drivers = path == "/api/queryRZTransportOrderDriver";
    const bool vehicles = path == "/api/queryRZTransportOrderVehicle";
    if (listing)
        return ListTransportOrders(store, params);
    if (path == "/api/queryInboundRZTransportOrder")
        return ListInboundOrders(store, params);
    if (path == "/api/queryRZTransportOrderGoods")
        return ListLoadedGoods(store, params);
    if (path == "/api/queryRZTransportOrderUnpayFee") {
        // The branch's own orders, as its drivers are paid.
        std::vector<FakeRecordStore::Record> orders;
        for (FakeRecordStore::Record& order : store.Query(kTransportOrderRecords, {}))
            if (!DispatchedByAnotherBranch(order))
                orders.push_back(std::move(order));
        return UnpaidFeeReply(store, orders, params, {"driver_name", "vehicle_number"});
    }
    if (path == "/api/deleteRZTransportOrderRelateGoods")
        return service.RightWithheld("transport_order_relate_goods_delete")
                   ? OrderListRefusal("403", u8"没有操作权限")
                   : ReturnLoadedGoods(store, params);
    if (drivers || vehicles) {
        const char* field = drivers ? "driver_name" : "vehicle_number";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        std::set<std::string> seen;
        for (const auto& order : BranchTransportOrders(store)) {
            const std::string value = order->GetChildValue(field);
            if (value.empty() || !seen.insert(value).second)
                continue;
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", order->GetChildValue("id"));
            item->AddChild(field, value);
        }
        return reply.ToJson();
    }
    const auto change = std::find_if(std::begin(kOrderChanges), std::end(kOrderChanges),
                                     [&](const OrderChange& entry) { return path == entry.path; });
    if (change == std::end(kOrderChanges))
        return {};
    // Documents of the yard's other kinds are answered elsewhere.
    const std::vector<std::string> ids = OrderIdsNamed(params);
    for (const std::string& id : ids)
        if (NamedOrder(store, id) == nullptr)
            return {};
    if (ids.empty())
        return {};
    if (change->right != nullptr && service.RightWithheld(change->right))
        return OrderListRefusal("403", u8"没有操作权限");
    return ChangeTransportOrders(store, path, params);
}
