#pragma once
// The stand-in's fleet master data, maintenance orders and tyres under "/api/v1/"
// (FakeServiceFleetMaintenance.cpp): a trucking branch's brands, fault codes, maintenance
// classes and items, parts, repair orders with their items and materials, and its tyres. Each
// book keeps what the service did to it, so that a list queried again shows it.

#include <string>

class CAPPParamItem;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string FleetMaintenanceAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample books: each fake service starts from them.
void ResetFleetMaintenanceBooks();
