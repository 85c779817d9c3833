#pragma once
// The stand-in's monthly warehouse reports (FakeServiceWmsReports.cpp): the logistics fees, the
// monthly stock-in and stock-out summaries, the storage fees by location, the logistics expenses
// and the storage fees of a month, each a list of sample rows narrowed by the customer asked for.

#include <string>

class CAPPParamItem;

// The answer of a report path; empty for other paths.
[[nodiscard]] std::string WmsReportAnswer(const std::string& path, const CAPPParamItem& params);
