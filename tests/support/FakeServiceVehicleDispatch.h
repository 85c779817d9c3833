#pragma once
// The vehicle dispatch bills the service keeps (FakeServiceVehicleDispatch.cpp): the branch's
// sample bills with their cargo lines; a new bill gets its id and number, an update keeps the
// line set exactly as sent, a bill is read back by id with its lines, the list is filtered and
// paged, and each state action moves the posted bills or lines.

#include <string>

class CAPPParamItem;

// The answer to a dispatch bill request; empty for any other request.
[[nodiscard]] std::string VehicleDispatchAnswer(const std::string& path, const CAPPParamItem& params);
// The distribution list, one waybill's distribution fee and the fee rows' verification
// (FakeServiceVehicleDispatchDistribution.cpp); empty for any other request.
[[nodiscard]] std::string DistributionRecordAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample bills, as a new service starts.
void ResetDispatchBills();
