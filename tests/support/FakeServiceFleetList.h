#pragma once
// The fleets the service keeps, with the fleet list's saves and deletions (FakeServiceFleetList.cpp).

#include <string>

class CAPPParamItem;

// The answer to "/api/queryFleet", "/api/insertFleet", "/api/updateFleet" or "/api/deleteFleet";
// empty for others.
[[nodiscard]] std::string FleetListAnswer(const std::string& path, const CAPPParamItem& params);
