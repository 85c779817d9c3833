#pragma once
// The fleet's expense lines (费用管理, 管理费) and the drivers' pay (司机费用) on the record store
// (FakeServiceFleetExpenseChain.cpp): an expense line booked against a dispatch order or as a
// management fee is a record of the one expense-line table an operating-expense claim's lines are
// kept in, and names a dispatch order the store holds.

#include <string>

class CAPPParamItem;
class FakeService;
struct StoreTable;

// The drivers' pay for a period, each of a vehicle and its driver.
extern const StoreTable kDriverFeeRecords;

// The answer of an expense-line or driver-fee path the claims leave (the list, the saves and the
// steps of 费用管理 and 管理费, 司机费用's list); empty for other requests.
[[nodiscard]] std::string FleetExpenseChainAnswer(FakeService& service, const std::string& path,
                                                  const CAPPParamItem& params);
