#pragma once
// The 3PL month summary the service computes (FakeServiceThreePl2.cpp): a header row naming the
// 31 day columns from the period's start, then per project, type, line and supplier an income
// and an expense line with the money of each day, their subtotal and the gross profit.

#include <string>

class CAPPParamItem;

// The answer to a month summary request; empty for any other request.
[[nodiscard]] std::string ThreePlSummaryAnswer(const std::string& path, const CAPPParamItem& params);
