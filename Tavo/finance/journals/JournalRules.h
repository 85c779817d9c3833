#pragma once
// What the journal list reads off a voucher row: its in/out split and its state.

#include <string>

class CAPPParamItem;
class CRZTable;

// The split of a row: "amount" copied into the member that "accounting_dir" names, only for the
// directions "in" and "out"; true when the row was split.
bool SplitJournalAmount(CAPPParamItem& row);
// Invalid by its state "invalid" or by "is_invalid" "1".
[[nodiscard]] bool IsJournalInvalid(const CRZTable& row);
[[nodiscard]] bool IsJournalVerified(const CRZTable& row);
