#pragma once
// The stand-in's new accounting items (FakeServiceAccountingItems.cpp): the items added to the
// sample chart, whose codes must not repeat.

#include <string>
#include <vector>

class CAPPParamItem;

// The answer of an accounting-item save; empty for other paths.
[[nodiscard]] std::string AccountingItemAnswer(const std::string& path, const CAPPParamItem& params);
// The codes added so far, in order.
[[nodiscard]] std::vector<std::string> AddedAccountingItemCodes();
void AccountingItemsReset();
