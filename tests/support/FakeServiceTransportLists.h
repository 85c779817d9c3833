#pragma once
// The transports the branch's lists show and the expense claims made on them: the transport
// list by page with its actions, the order lines of transports with their carrier fees, the
// expense claims with theirs, and the fee-item catalogue the claim form draws on
// (FakeServiceTransportLists.cpp).

#include <string>

class CAPPParamItem;

// The answer to one of those requests; empty when the request is not one of them. A project
// account's transport list is the 3PL workspace's, answered elsewhere.
[[nodiscard]] std::string TransportListAnswer(const std::string& path, const CAPPParamItem& params,
                                              bool projectAccount);
// Back to the sample transports, lines and claims, as a new service starts.
void ResetTransportLists();
