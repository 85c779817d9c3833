#pragma once
// The stand-in's own fleet (FakeServiceVehicles.cpp): vehicles with their drivers, papers and
// positioning (kept in the record store's vehicle register, FakeServiceFleetChain.h), the
// positioning-service accounts, the location devices, the fuel cards with their operations
// (FakeServiceOilCards.h) and the fuel records, all records of the store, so that a list queried
// again shows what the service did to them.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The branch's location devices; a device entered is in use ("device_state" "enabled").
extern const StoreTable kLocationDeviceRecords;
// The positioning services the branch has accounts with.
extern const StoreTable kServiceAccountRecords;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string VehicleAnswer(FakeService& service, const std::string& path,
                                        const CAPPParamItem& params);
// The sample devices and accounts, as the service held them before the day began.
void SeedVehicleBooks(FakeRecordStore& store);
// The service's words for a command refused for want of its right.
inline constexpr const char8_t* kVehicleRightRefusal = u8"没有该操作的权限";
