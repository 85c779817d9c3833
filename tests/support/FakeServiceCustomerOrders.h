#pragma once
// The customer orders and their expenses on the record store (FakeServiceCustomerOrders.cpp):
// the order list and its re-reads, one order with its expenses, the editors' saves read back as
// saved, the state steps and translation into waybills, the fee save, and the expense list,
// saves and steps. Saves name only the fields they may write: a field the service keeps for
// itself is refused, so a client that sends more than its allow-list fails here.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to a request of the customer order pages and editors; empty for any other.
[[nodiscard]] std::string CustomerOrderAnswer(FakeRecordStore& store, const std::string& path,
                                              const CAPPParamItem& params);
