#pragma once
// The stand-in's transport-order list of a truck-freight report row (FakeServiceStatementDrillDowns.cpp).

#include <string>

class CAPPParamItem;

// The orders of the row's driver, carrier, department and period, each payment kind with its
// written-off part, or only what is still owed on the unpaid-fee path; empty for other requests.
[[nodiscard]] std::string StatementDrillDownAnswer(const std::string& path, const CAPPParamItem& params);
