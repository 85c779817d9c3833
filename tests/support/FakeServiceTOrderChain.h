#pragma once
// The dispatcher's chain on the record store (FakeServiceTOrderChain.cpp): T orders saved by their
// editor and listed, moved and read back by 订单管理; the transports 派单 (and 提货, 送货) make of
// them, read by their editor, listed and moved by 运输管理 and its lines page; and each T order's
// leg state following the transports that carry it.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The branch's T orders, numbered "TO" + yymmdd + serial; a new order waits ("w") unless sent
// otherwise.
extern const StoreTable kTOrderRecords;
// Transports of T orders (运输节点), numbered "YS" + yymmdd + serial.
extern const StoreTable kTransportRecords;
// The lines of the transports, one per T order carried, each under its "transport_id".
extern const StoreTable kTransportLineRecords;

// An expense shows its T order's number, type, customer, goods and quantities as the store holds
// the order ("order_id"), where it does not carry them itself: the editor sends the order's id
// alone, and the service books a task's expense on its first order.
void JoinTOrderFields(FakeRecordStore& store, CAPPParamItem& expense);

// 订单管理's saves, list queries, record reads and order actions; empty for other requests.
[[nodiscard]] std::string TOrderStoreAnswer(FakeService& service, const std::string& path,
                                            const CAPPParamItem& params);
// The transport editor's saves and reads, its first line and picker, 运输管理's list and actions
// and the lines' page and actions; empty for other requests (the 3PL workspace's own transports
// among them: projectAccount).
[[nodiscard]] std::string TransportStoreAnswer(FakeService& service, const std::string& path,
                                               const CAPPParamItem& params, bool projectAccount);
