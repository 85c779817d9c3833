#pragma once
// The vehicle dispatch bills on the record store (FakeServiceVehicleDispatch.cpp): the branch's
// sample bills with their cargo lines; a new bill gets its id and number, an update keeps the
// line set exactly as sent, a bill is read back by id with its lines, the list is filtered and
// paged, and each state step moves the posted bills or lines.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The branch's bills, numbered "PC" + yymmdd + serial; a new bill is loaded.
extern const StoreTable kTmsDispatchRecords;
// The cargo lines of the bills, each under its bill's "dispatch_id".
extern const StoreTable kTmsDispatchLineRecords;
// The centre's distribution records, one for each waybill it hands on (its carrier, driver, plate
// and fees), as its distribution list shows them.
extern const StoreTable kCentreDistributionRecords;

// The sample bills, their lines apart under their bills, where the store holds none of them.
void SeedDispatchBills(FakeRecordStore& store);
// The answer to a dispatch bill request; empty for any other request.
[[nodiscard]] std::string VehicleDispatchAnswer(FakeRecordStore& store, const std::string& path,
                                                const CAPPParamItem& params);
// The distribution list, one waybill's distribution fee and the fee rows' verification
// (FakeServiceVehicleDispatchDistribution.cpp); empty for any other request.
[[nodiscard]] std::string DistributionRecordAnswer(FakeRecordStore& store, const std::string& path,
                                                   const CAPPParamItem& params);
