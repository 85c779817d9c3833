#pragma once
// What the payables list reads from a payable's flags: the counts behind its buttons and
// whether 作废 may take a row.

class CRZTable;

struct PayableCensus {
    int total = 0;
    int verified = 0; // is_verified "1"
    int manual = 0;   // not verified and is_manual "1"
    int invalid = 0;  // is_invalid "1"
};
void CountPayable(PayableCensus& census, const CRZTable& payable);

struct PayableButtons {
    bool verify = false;
    bool unverify = false;
    bool invalidate = false;
    bool remove = false;
};
[[nodiscard]] PayableButtons PayableButtonsOf(const PayableCensus& census);

// Unverified, entered by hand and still valid: the only payable 作废 takes.
[[nodiscard]] bool IsInvalidatablePayable(const CRZTable& payable);
