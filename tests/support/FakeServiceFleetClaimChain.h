#pragma once
// The fleet's operating-expense claims (运营费用, listed at 报销记录) on the record store
// (FakeServiceFleetClaimChain.cpp): a claim, its expense lines and the dispatch orders it covers
// are one table each, and a claim names a vehicle of the register the fleet manager keeps.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The claims, numbered "YY" + yymmdd + serial; "is_invalid" is "0" until one is voided.
extern const StoreTable kFleetClaimRecords;
// Their expense lines, each under its claim's "fleet_operation_id".
extern const StoreTable kFleetClaimLineRecords;
// The dispatch orders each claim covers: "fleet_operation_id" and "dispatch_id", in the order added.
extern const StoreTable kFleetClaimDispatchRecords;

// The answer of a claim path: the list, the editor's saves, its lines and dispatch orders, 作废
// and 删除; empty for other requests. isDispatch tells whether the store holds a dispatch
// order.
[[nodiscard]] std::string
FleetClaimChainAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params,
                      bool (*isDispatch)(FakeRecordStore& store, const std::string& id));
// The dispatch orders the claim covers, in the order they were added.
[[nodiscard]] std::vector<std::string> FleetClaimDispatchIds(FakeRecordStore& store,
                                                             const std::string& claimId);
