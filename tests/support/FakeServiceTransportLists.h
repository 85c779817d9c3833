#pragma once
// The expense claims made on the branch's transports and the operating-expense sheets, with their
// actions, and the company's fee-item list the fleet's claim form draws on
// (FakeServiceTransportLists.cpp); the claims, the sheets and the transports are the record
// store's.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;

// The answer to one of those requests; empty when the request is not one of them.
[[nodiscard]] std::string TransportListAnswer(FakeService& service, const std::string& path,
                                              const CAPPParamItem& params);
// The sample claims, as the service held them before the day began.
void SeedTransportExpenses(FakeRecordStore& store);
