#pragma once
// The dispatches the service keeps, transport nodes and order tasks: a new one gets its id and
// number, an update is stored as sent, one is read back by id with its lines, a per-line action
// moves the chosen lines' states, and an order task's supplier has T orders in stock
// (FakeServiceTransports.cpp).

#include <string>

class CAPPParamItem;

// The answer to a dispatch's insert, update, query or per-line action, or to the stock query of
// an order task; empty for any other request.
[[nodiscard]] std::string TransportNodeAnswer(const std::string& path, const CAPPParamItem& params);

// The kept dispatches are the process's: each new stand-in starts with none and the first ids and
// numbers.
void ResetTransportNodes();
