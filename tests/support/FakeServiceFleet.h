#pragma once
// The fleet's answers of the fake service (FakeServiceFleet.cpp).

#include <string>

class CAPPParamItem;
class FakeService;

// The fleet's paths: the dispatch orders and their receipts, accidents, claims and the other
// fleet records; empty for other paths. A guarded command (driver certification, gate release,
// tyre operations, deletes) whose right the service withholds is refused and changes nothing.
[[nodiscard]] std::string FleetAnswer(FakeService& service, const std::string& path,
                                      const CAPPParamItem& params);
// The message of that refusal.
inline constexpr const char8_t* kFleetRightRefusal = u8"没有该操作的权限";
