#pragma once
// The lists no book of their own answers yet, each read from a table of the record store that
// starts from its sample records (FakeServiceSampleLists.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer of one of those paths; empty for other requests.
[[nodiscard]] std::string SampleListAnswer(FakeRecordStore& store, const std::string& path,
                                           const CAPPParamItem& params);
// Puts the waybill list's sample waybills and the consignors' owing waybills the statements
// drill down into among the store's waybills, once.
void SeedListedWaybills(FakeRecordStore& store);
