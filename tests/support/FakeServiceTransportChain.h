#pragma once
// The transport orders of the record store as the routes use them: one order as the program's
// tree with its loaded goods (the goods rows of their own table nested under the order), every
// order in the order stored, an order written back, and the waybills on an order moved with it
// (loaded, departed, arrived); and the transport-order paths answered from the store.

#include <map>
#include <memory>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;

// The nested list of an order's loaded waybills, as the program's table dictionary names it.
inline constexpr const char* kTransportOrderGoods = "RZ_TRANSPORT_ORDER_RELATE_GOODS";

// The order as stored (its goods under kTransportOrderGoods), or null when the store holds none.
[[nodiscard]] std::unique_ptr<CAPPParamItem> StoredTransportOrder(FakeRecordStore& store,
                                                                  const std::string& id);
// Every order the store holds, in the order they were stored.
[[nodiscard]] std::vector<std::unique_ptr<CAPPParamItem>> StoredTransportOrders(FakeRecordStore& store);
// Whether another branch dispatched the order: a truck coming to the branch, on none of its
// own lists of orders.
[[nodiscard]] bool DispatchedByAnotherBranch(const CAPPParamItem& order);
[[nodiscard]] bool DispatchedByAnotherBranch(const std::map<std::string, std::string>& order);
// The orders the branch dispatched, in the order they were stored.
[[nodiscard]] std::vector<std::unique_ptr<CAPPParamItem>> BranchTransportOrders(FakeRecordStore& store);
// Writes the order's fields over the stored one of its id (storing it under its id when the store
// holds none) and, when the order carries its goods, those as its goods rows: a row without an id
// takes the store's next one, a row not sent is no longer on the order.
void KeepTransportOrder(FakeRecordStore& store, const CAPPParamItem& order);
// The waybill ids of an order's goods rows, in loading order.
[[nodiscard]] std::vector<std::string> LoadedWaybillIds(FakeRecordStore& store, const std::string& orderId);
// The store's waybills on the order's goods take the state (and the order's id, or none when
// the state is the waiting one), each with its tracking event.
void MoveLoadedWaybills(FakeRecordStore& store, const CAPPParamItem& order, const char* waybillState);
// One waybill the same way, on the order of that id and vehicle; a waybill the store does not
// hold is left alone. A site names where the step happened (the unloading point it arrived at);
// without one the event stands at the waybill's origin, or its destination once arrived.
void MoveWaybill(FakeRecordStore& store, const std::string& waybillId, const char* waybillState,
                 const std::string& orderId, const std::string& vehicleNumber, const std::string& site = {});
// A tracking event of the waybill, as 查货 lists it (the text in the service's UTF-8), at the
// site as MoveWaybill places it.
void TrackWaybill(FakeRecordStore& store, const std::string& waybillId, const char* opType,
                  const std::string& text, const std::string& site = {});
// The tracking events of a waybill, in the order they happened.
[[nodiscard]] std::vector<std::map<std::string, std::string>> WaybillEvents(FakeRecordStore& store,
                                                                            const std::string& waybillId);
// The reply of 查货's tracking list of a waybill: its events under the first item.
[[nodiscard]] std::string WaybillTrackingReply(FakeRecordStore& store, const std::string& waybillId);
// The waybill state an order's step leaves its waybills in; null when the step moves none.
[[nodiscard]] const char* WaybillStateAfter(const std::string& transportOrderState);

// The batch write-off's picker of a fee: the records (stored orders) still owing the fee the
// request names ("fee_type"), each with what it owes as "n_" + fee; a record voided, closed, its
// fee closed, or its fee written off in full is not offered. A party condition sent (a driver, a
// vehicle, a carrier) keeps the records of that party; paged as asked.
[[nodiscard]] std::string UnpaidFeeReply(FakeRecordStore& store,
                                         const std::vector<std::map<std::string, std::string>>& records,
                                         const CAPPParamItem& params,
                                         const std::vector<const char*>& parties);

// The transport-order editor's paths (FakeServiceTransportOrders.cpp): one order read with its
// goods, inserted or updated with its goods rows, the goods rows marked for the truck, arrived,
// cancelled, rejected or back at work, the through order's waybill and the orders' distribution
// fees (FakeServiceDistributionFees.cpp); empty when the request is not one of them.
[[nodiscard]] std::string TransportOrderEditorAnswer(FakeRecordStore& store, const std::string& path,
                                                     const CAPPParamItem& params);
// The answer naming one order with its goods, as a read or a save of it answers.
[[nodiscard]] std::string TransportOrderReply(FakeRecordStore& store, const std::string& id);
// The management list's paths (FakeServiceTransportOrderList.cpp): the list by its conditions,
// paged; the state actions on the orders named; the goods rows and their return to the warehouse;
// the driver and vehicle choices. Calls the service's login may not make are refused; empty when
// the request is not one of them, or names an order the store does not hold.
[[nodiscard]] std::string TransportOrderListAnswer(FakeRecordStore& store, const FakeService& service,
                                                   const std::string& path, const CAPPParamItem& params);
// The agreement's party corrections of an order (FakeServiceTransportOrderProtocol.cpp), refused
// without the right to change orders; empty when the request is not one of them.
[[nodiscard]] std::string TransportOrderProtocolAnswer(FakeRecordStore& store, const FakeService& service,
                                                       const std::string& path, const CAPPParamItem& params);
// The distribution fees of the waybills loaded on an order, and their update.
[[nodiscard]] std::string TransportDistributionRows(FakeRecordStore& store, const CAPPParamItem& params);
[[nodiscard]] std::string StoreTransportDistribution(FakeRecordStore& store, const CAPPParamItem& params);
