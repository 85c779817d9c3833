#pragma once
// The transport orders of the record store as the routes use them: one order as the program's
// tree with its loaded goods, every order in the order stored, an order written back, and the
// waybills on an order moved with it (loaded, departed, arrived).

#include <map>
#include <memory>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;

// The nested list of an order's loaded waybills, as the program's table dictionary names it.
inline constexpr const char* kTransportOrderGoods = "RZ_TRANSPORT_ORDER_RELATE_GOODS";

// The order as stored (its goods under kTransportOrderGoods), or null when the store holds none.
[[nodiscard]] std::unique_ptr<CAPPParamItem> StoredTransportOrder(FakeRecordStore& store, const std::string& id);
// Every order the store holds, in the order they were stored.
[[nodiscard]] std::vector<std::unique_ptr<CAPPParamItem>> StoredTransportOrders(FakeRecordStore& store);
// Whether another branch dispatched the order: a truck coming to the branch, on none of its
// own lists of orders.
[[nodiscard]] bool DispatchedByAnotherBranch(const CAPPParamItem& order);
[[nodiscard]] bool DispatchedByAnotherBranch(const std::map<std::string, std::string>& order);
// The orders the branch dispatched, in the order they were stored.
[[nodiscard]] std::vector<std::unique_ptr<CAPPParamItem>> BranchTransportOrders(FakeRecordStore& store);
// Writes the order's fields and goods over the stored one of its id.
void KeepTransportOrder(FakeRecordStore& store, const CAPPParamItem& order);
// The store's waybills on the order's goods take the state (and the order's id, or none when
// the state is the waiting one), each with its tracking event.
void MoveLoadedWaybills(FakeRecordStore& store, const CAPPParamItem& order, const char* waybillState);
// One waybill the same way, on the order of that id and vehicle; a waybill the store does not
// hold is left alone.
void MoveWaybill(FakeRecordStore& store, const std::string& waybillId, const char* waybillState,
                 const std::string& orderId, const std::string& vehicleNumber);
// A tracking event of the waybill, as 查货 lists it (the text in the service's UTF-8).
void TrackWaybill(FakeRecordStore& store, const std::string& waybillId, const std::string& text);
// The reply of 查货's tracking list of a waybill: its events under the first item.
[[nodiscard]] std::string WaybillTrackingReply(FakeRecordStore& store, const std::string& waybillId);
// The waybill state an order's step leaves its waybills in; null when the step moves none.
[[nodiscard]] const char* WaybillStateAfter(const std::string& transportOrderState);
