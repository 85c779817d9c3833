#pragma once
// The expense claims made on the branch's transports, with their actions, and the fee-item
// catalogue the claim form draws on (FakeServiceTransportLists.cpp); the transports themselves are
// the record store's.

#include <string>

class CAPPParamItem;
class FakeService;

// The answer to one of those requests; empty when the request is not one of them.
[[nodiscard]] std::string TransportListAnswer(FakeService& service, const std::string& path,
                                              const CAPPParamItem& params);
// Back to the sample claims, as a new service starts.
void ResetTransportLists();
