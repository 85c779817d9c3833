#pragma once
// The fleet's answers of the fake service (FakeServiceFleet.cpp).

#include <string>

class CAPPParamItem;

// The dispatch orders, their goods lines, their actions and the editor's saves; empty for other
// paths.
[[nodiscard]] std::string FleetAnswer(const std::string& path, const CAPPParamItem& params);
