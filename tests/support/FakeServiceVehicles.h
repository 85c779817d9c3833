#pragma once
// The stand-in's own fleet (FakeServiceVehicles.cpp): vehicles with their drivers, papers and
// positioning, the positioning-service accounts, the location devices, and the fuel cards with
// their operations. The books keep what
// the service did to them, so that a list queried again shows it.

#include <string>

class CAPPParamItem;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string VehicleAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample books: each fake service starts from them.
void ResetVehicleBooks();
