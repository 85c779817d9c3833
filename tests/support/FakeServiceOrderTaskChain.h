#pragma once
// The order tasks (发包) on the record store (FakeServiceOrderTaskChain.cpp): a task saved by its
// editor carries T orders the store holds and gets its number by the service's rule; 发包记录
// lists, moves and reads back the same tasks, and each T order's leg state follows its task.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The branch's order tasks, numbered "FB" + yymmdd + serial; a saved task is on its way
// ("working"). Its lines travel with it, each naming its T order ("order_id").
extern const StoreTable kOrderTaskRecords;

// True while a task of the store, loaded or on its way, carries the T order on the leg ("m",
// "p", "d"): the transports refuse it there too.
[[nodiscard]] bool OrderTaskCarriesOnLeg(FakeRecordStore& store, const std::string& orderId,
                                         const std::string& leg);

// The task editor's saves and reads and the T orders in stock it asks for, 发包记录's list,
// actions and fee saves (a task the store does not hold refused); empty for other requests.
[[nodiscard]] std::string OrderTaskStoreAnswer(FakeService& service, const std::string& path,
                                               const CAPPParamItem& params);
