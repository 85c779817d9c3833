#pragma once
// The fleet's dispatch orders (派车单, with their goods, fees and delivery receipts) on the record
// store (FakeServiceFleetDispatchChain.cpp): one table, so an order saved at the editor is what the
// dispatch list, its goods list, 回单管理 and an operating-expense claim read, and each names a
// vehicle of the register.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The dispatch orders, numbered "PC" + yymmdd + serial; a new one waits ("dispatch_state"
// "waiting"). Its goods lines travel with it under "DISPATCH_GOODS_INFO"; its receipt is a set
// of its fields ("receipt_state", the copies signed, taken back and returned, and the receipt's
// own verification "receipt_is_verified").
extern const StoreTable kFleetDispatchRecords;

// The answer of a dispatch-order or dispatch-receipt path: the lists, the editor's saves and
// the steps of both; empty for other requests.
[[nodiscard]] std::string FleetDispatchChainAnswer(FakeService& service, const std::string& path,
                                                   const CAPPParamItem& params);
// The store holds the dispatch order.
[[nodiscard]] bool FleetDispatchHeld(FakeRecordStore& store, const std::string& id);
