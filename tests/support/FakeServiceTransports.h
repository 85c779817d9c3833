#pragma once
// The order tasks the service keeps: a new one gets its id and number, an update is stored as
// sent, one is read back by id with its lines, and an order task's supplier has T orders in stock
// (FakeServiceTransports.cpp). Transports are the record store's (FakeServiceTOrderChain.h).

#include <string>

class CAPPParamItem;

// The answer to an order task's insert, update or query, or to its stock query; empty for any
// other request.
[[nodiscard]] std::string TransportNodeAnswer(const std::string& path, const CAPPParamItem& params);
// Forgets every order task kept: numbers and line ids start again, as for a fresh service.
void ResetTransportNodes();
