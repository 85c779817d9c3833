#pragma once
// The finance clerk's look-ups on the record store (FakeServiceFinanceLookups.cpp): the batch
// write-offs' unpaid lists, each the stored documents of its kind whose fee is still open, and the
// write-off of the fleet's expense lines that takes them off.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The orders' alarms, seeded from the sample list; a cancelled one is "is_invalid" "1".
extern const StoreTable kOrderAlarmRecords;
// The write-off page's documents of every kind, seeded from its sample list; their fees and
// whole documents are closed there (FakeServiceWriteOffs.cpp).
extern const StoreTable kFinanceVerificationRecords;

// The answer of one of those paths; empty for other requests.
[[nodiscard]] std::string FinanceLookupAnswer(FakeRecordStore& store, const std::string& path,
                                              const CAPPParamItem& params);
