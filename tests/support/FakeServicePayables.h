#pragma once
// The stand-in's payables (FakeServicePayables.cpp): a branch's payable fee lines to its
// suppliers, records of the store verified, unverified, invalidated, deleted, entered and changed
// as the service keeps them. A warehouse order's own lines are the warehouse fee table's.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The payables, numbered "YF" + yymmdd + serial. The claims hold the dictionary's "rz_expense" in
// this store, so the payables keep a table of their own name.
extern const StoreTable kPayableRecords;

// The answer of a payable path; empty for other paths and for a warehouse order's lines.
[[nodiscard]] std::string PayableAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
// The sample payables, as the service held them before the day began.
void SeedPayables(FakeRecordStore& store);
