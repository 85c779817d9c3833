#pragma once
// The stand-in's fleet record books beside the dispatch orders: operating costs, expenses,
// simple dispatch orders and the maintenance records (FakeServiceFleetRecords.cpp). Each book
// keeps what the service did to its rows, so that a list queried again shows it.

#include <string>

class CAPPParamItem;

// The answer of a path these books serve; empty for other paths.
[[nodiscard]] std::string FleetRecordAnswer(const std::string& path, const CAPPParamItem& params);
