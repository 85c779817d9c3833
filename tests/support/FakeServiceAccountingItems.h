#pragma once
// The stand-in's accounting-item chart (FakeServiceAccountingItems.cpp): the sample chart with
// the items added, deleted and reset since the last AccountingItemsReset.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer of an accounting-item query, save, delete or reset; empty for other paths.
[[nodiscard]] std::string AccountingItemAnswer(const std::string& path, const CAPPParamItem& params);
// The codes added so far, in order.
[[nodiscard]] std::vector<std::string> AddedAccountingItemCodes();
// The ids deleted so far, in order.
[[nodiscard]] std::vector<std::string> DeletedAccountingItemIds();
// How many times the chart went back to the defaults.
[[nodiscard]] int AccountingItemResets();
// Puts these rows (fields by name) in place of the chart.
void SetAccountingItemChart(const std::vector<std::map<std::string, std::string>>& rows);
void AccountingItemsReset();
