#pragma once
// The customer orders the service keeps with their expenses: the order list and its re-reads,
// one order with its fees (and expenses), the editors' saves read back as saved, the state
// actions and translation into waybills, the fee save, and the expense list, saves and actions.
// Saves name only the fields they may write: an unknown or read-only field is refused, so a
// client that sends more than its allow-list fails here (FakeServiceCustomerOrders.cpp).

#include <string>

class CAPPParamItem;

// The answer to a request of the customer order pages and editors; empty for any other.
[[nodiscard]] std::string CustomerOrderAnswer(const std::string& path, const CAPPParamItem& params);
