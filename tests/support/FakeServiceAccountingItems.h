#pragma once
// The stand-in's accounting-item chart (FakeServiceAccountingItems.cpp) on the record store: the
// sample chart with the items added, deleted and reset since the day began.

#include "tests/support/FakeRecordStore.h"

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The branch's chart, one record per item under its "code".
extern const StoreTable kAccountingItemRecords;

// The answer of an accounting-item query, save, delete or reset; empty for other paths.
[[nodiscard]] std::string AccountingItemAnswer(FakeRecordStore& store, const std::string& path,
                                               const CAPPParamItem& params);
// How many stored items carry the code.
[[nodiscard]] int AccountingItemsCoded(FakeRecordStore& store, const std::string& code);
// Whether the store holds the item of that id.
[[nodiscard]] bool AccountingItemHeld(FakeRecordStore& store, const std::string& id);
// Puts these items (fields by name, each with its id) in place of the chart.
void SetAccountingItemChart(FakeRecordStore& store,
                            const std::vector<std::map<std::string, std::string>>& rows);
