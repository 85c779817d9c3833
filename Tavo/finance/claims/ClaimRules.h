#pragma once
// What the claim pages read from a claim's flags: whether it may still be edited, submitted
// or invalidated, the counts behind the claim list's and the write-off list's buttons, and the
// amount of one claim line.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CRZTable;

// Approval state "0", "4" or "5" (a current row in "verified" counts as "0"): still the
// claimant's to change, submit or invalidate.
[[nodiscard]] bool IsEditableApproveState(const CString& state);
// Neither closed nor past the claimant's states.
[[nodiscard]] bool IsClaimEditable(const CRZTable& claim);
// Editable and not yet invalidated: what 作废 takes.
[[nodiscard]] bool IsClaimInvalidatable(const CRZTable& claim);

struct ClaimCensus {
    int editable = 0; // approve_state "0", "4" or "5"
    int waiting = 0;  // approve_state "1"
    int invalid = 0;  // is_invalid "1"
};
void CountClaim(ClaimCensus& census, const CRZTable& claim);

struct ClaimListButtons {
    bool submit = false;
    bool invalidate = false;
    bool withdraw = false;
    bool remove = false;
};
[[nodiscard]] ClaimListButtons ClaimListButtonsOf(const ClaimCensus& census);

struct ClaimWriteOffCensus {
    int approved = 0; // approve_state "3"
    int closed = 0;   // is_closed "1"
};
void CountWriteOffClaim(ClaimWriteOffCensus& census, const CRZTable& claim);

struct ClaimWriteOffButtons {
    bool writeOff = false;
    bool close = false;
    bool reopen = false;
};
// 核销 goes by the current row alone (approved and not closed), so that a claim is never
// written off twice; 结清 and 取消结清 by the counted rows.
[[nodiscard]] ClaimWriteOffButtons ClaimWriteOffButtonsOf(const ClaimWriteOffCensus& census,
                                                          const CRZTable* current);

enum class ClaimLineOutcome {
    Amount, // amount holds the line's amount at the fee decimals
    Zero,   // price or quantity empty or zero
    Refused // a factor too long or the product too large
};
struct ClaimLineAmount {
    ClaimLineOutcome outcome = ClaimLineOutcome::Zero;
    INT64 amount = 0;
};
// price (priceDecimals) times quantity (4 decimals), at feeDecimals, half away from zero.
[[nodiscard]] ClaimLineAmount ClaimLineAmountOf(const char* price, const char* quantity, int priceDecimals,
                                                int feeDecimals);
