#pragma once
// The stand-in's finance reports (FakeServiceReports.cpp): the day, payable and unpaid
// statements per carrier, driver or consignor, the profit analyses and the profit statements,
// each row summed by the service as the real one sums it, with the page's "sum", and the name
// lookups of their query bars.

#include <string>

class CAPPParamItem;

// The answer of a report path; empty for other paths.
[[nodiscard]] std::string ReportAnswer(const std::string& path, const CAPPParamItem& params);
