#pragma once
// The stand-in's own fleet (FakeServiceVehicles.cpp): vehicles with their drivers, papers and
// positioning (kept in the record store's vehicle register, FakeServiceFleetChain.h), the
// positioning-service accounts, the location devices, the fuel cards with their operations
// (FakeServiceOilCards.h) and the fuel records (in the store too). The books keep what the
// service did to them, so that a list queried again shows it.

#include <string>

class CAPPParamItem;
class FakeService;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string VehicleAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params);
// Back to the sample books: each fake service starts from them, every right granted.
void ResetVehicleBooks();
// The service refuses the commands that need this right, as it does for an account without it.
void WithholdVehicleRight(const std::string& right);
// The service's words for a command refused for want of its right.
inline constexpr const char8_t* kVehicleRightRefusal = u8"没有该操作的权限";
