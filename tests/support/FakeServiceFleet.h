#pragma once
// The fleet's answers of the fake service (FakeServiceFleet.cpp).

#include <string>

class CAPPParamItem;
class FakeService;

// The dispatch orders, their goods lines, their actions and the editor's saves; empty for other
// paths. A guarded command (driver certification, gate release, tyre operations, deletes) whose
// right the service withholds is refused and changes nothing.
[[nodiscard]] std::string FleetAnswer(FakeService& service, const std::string& path,
                                      const CAPPParamItem& params);
// The sample dispatch orders as they were before any action on them, and new orders numbered
// from the first again.
void ResetFleetDispatchBook();
// The message of that refusal.
inline constexpr const char8_t* kFleetRightRefusal = u8"没有该操作的权限";
