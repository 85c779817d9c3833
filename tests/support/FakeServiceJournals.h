#pragma once
// The stand-in's journal ledger (FakeServiceJournals.cpp): the vouchers of the sample branch's
// account sets, booked, changed, verified, unverified and invalidated as the service keeps
// them, with the balances of a period and the counterparts' open advances.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

using JournalRow = std::map<std::string, std::string>;

// The answer of a journal path; empty for other paths.
[[nodiscard]] std::string JournalAnswer(const std::string& path, const CAPPParamItem& params);
// The stored voucher of that id, or an empty row.
[[nodiscard]] JournalRow JournalLedgerRow(const std::string& id);
// Every stored voucher, in booking order.
[[nodiscard]] std::vector<JournalRow> JournalLedgerRows();
// The sample ledger again, as at the start.
void JournalLedgerReset();
