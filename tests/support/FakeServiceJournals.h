#pragma once
// The journal on the record store (FakeServiceJournals.cpp): the vouchers of the sample branch's
// account sets, booked, changed, verified, unverified, invalidated and deleted as the service
// keeps them, with the balances of a period and the counterparts' open advances.

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;

using JournalRow = FakeRecordStore::Record;

// The sample vouchers of the day's start, dated back from today.
void SeedJournal(FakeRecordStore& store);
// The answer of a journal path; empty for other paths.
[[nodiscard]] std::string JournalAnswer(FakeRecordStore& store, const std::string& path,
                                        const CAPPParamItem& params);
// The stored voucher of that id, or an empty row.
[[nodiscard]] JournalRow JournalLedgerRow(FakeRecordStore& store, const std::string& id);
// Every stored voucher, in booking order.
[[nodiscard]] std::vector<JournalRow> JournalLedgerRows(FakeRecordStore& store);
// The sample vouchers and advances again, as at the start of the day.
void JournalLedgerReset(FakeRecordStore& store);
