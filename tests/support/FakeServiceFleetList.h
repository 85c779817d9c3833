#pragma once
// The fleets the service keeps, with the fleet list's saves and deletions (FakeServiceFleetList.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to "/api/queryFleet", "/api/insertFleet", "/api/updateFleet" or "/api/deleteFleet"
// from the store's fleets; empty for others.
[[nodiscard]] std::string FleetListAnswer(FakeRecordStore& store, const std::string& path,
                                          const CAPPParamItem& params);
