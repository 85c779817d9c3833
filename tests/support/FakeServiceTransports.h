#pragma once
// The transport nodes the service keeps: a new one gets its id and number, an update is stored
// as sent, and one is read back by id with its lines (FakeServiceTransports.cpp).

#include <string>

class CAPPParamItem;

// The answer to a transport node's insert, update or query; empty for any other request.
[[nodiscard]] std::string TransportNodeAnswer(const std::string& path, const CAPPParamItem& params);
