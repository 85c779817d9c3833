#pragma once
// The stand-in's payables (FakeServicePayables.cpp): a branch's payable fee lines to its
// suppliers, verified, unverified, invalidated, deleted, entered and changed as the service
// keeps them. A warehouse order's own lines are the warehouse fee book's.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer of a payable path; empty for other paths and for a warehouse order's lines.
[[nodiscard]] std::string PayableBookAnswer(const std::string& path, const CAPPParamItem& params);
// The stored payable of that id, or an empty row.
[[nodiscard]] std::map<std::string, std::string> PayableBookRow(const std::string& id);
[[nodiscard]] size_t PayableBookSize();
// The sample payables again, as at the start.
void PayableBookReset();
