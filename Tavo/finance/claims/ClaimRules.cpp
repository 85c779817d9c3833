/*
 * Decides from a claim's approval state and flags what may still be done with it, and works out
 * the amount of one line. A page feeds its rows one by one into a census and then turns the
 * finished census into button states. Nothing is kept between calls, so a new count needs a fresh
 * census.
 */
#include "Tavo/finance/claims/ClaimRules.h"

#include "Tavo/finance/charges/FeeLineAmount.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

namespace
{

constexpr int kClaimQuantityDecimals = 4;

bool ClaimFlag(const CRZTable& claim, const char* field)
{
    // Only the exact text "1" sets a flag; an empty field counts as not set.
    return claim.GetValue(field) == "1";
}

} // namespace

bool IsEditableApproveState(const CString& state)
{
    return state == "0" || state == "4" || state == "5" || state == "verified";
}

bool IsClaimEditable(const CRZTable& claim)
{
    return !ClaimFlag(claim, "is_closed") && IsEditableApproveState(claim.GetValue("approve_state"));
}

bool IsClaimInvalidatable(const CRZTable& claim)
{
    return !ClaimFlag(claim, "is_invalid") && IsEditableApproveState(claim.GetValue("approve_state"));
}

void CountClaim(ClaimCensus& census, const CRZTable& claim)
{
    const CString state = claim.GetValue("approve_state");
    // The counts are independent: an invalidated claim in state "0" adds to both editable and
    // invalid.
    census.editable += IsEditableApproveState(state) ? 1 : 0;
    census.waiting += state == "1" ? 1 : 0;
    census.invalid += ClaimFlag(claim, "is_invalid") ? 1 : 0;
}

ClaimListButtons ClaimListButtonsOf(const ClaimCensus& census)
{
    ClaimListButtons buttons;
    buttons.submit = census.editable > 0;
    buttons.invalidate = census.editable > 0;
    buttons.withdraw = census.waiting > 0;
    buttons.remove = census.invalid > 0;
    return buttons;
}

void CountWriteOffClaim(ClaimWriteOffCensus& census, const CRZTable& claim)
{
    census.approved += claim.GetValue("approve_state") == "3" ? 1 : 0;
    census.closed += ClaimFlag(claim, "is_closed") ? 1 : 0;
}

ClaimWriteOffButtons ClaimWriteOffButtonsOf(const ClaimWriteOffCensus& census, const CRZTable* current)
{
    ClaimWriteOffButtons buttons;
    // Without a current row there is nothing to write off.
    buttons.writeOff = current != nullptr && current->GetValue("approve_state") == "3" &&
                       !ClaimFlag(*current, "is_closed") && !ClaimFlag(*current, "is_invalid");
    buttons.close = census.approved > census.closed;
    buttons.reopen = census.closed > 0;
    return buttons;
}

ClaimLineAmount ClaimLineAmountOf(const char* price, const char* quantity, int priceDecimals, int feeDecimals)
{
    ClaimLineAmount line;
    const FeeLineAmount product =
        MultiplyFeeFactors({price, priceDecimals}, {quantity, kClaimQuantityDecimals}, feeDecimals);
    if (product.outcome == FeeLineOutcome::Refused) {
        line.outcome = ClaimLineOutcome::Refused;
        return line;
    }
    if (product.outcome == FeeLineOutcome::Zero)
        return line;
    // The product arrives as text and is scaled to an integer: 12.50 times 3 at 2 fee decimals is
    // 37.50, kept as 3750.
    INT64 amount = 0;
    if (!ParseFixedPointChecked(product.text.c_str(), feeDecimals, amount)) {
        line.outcome = ClaimLineOutcome::Refused;
        return line;
    }
    line.outcome = ClaimLineOutcome::Amount;
    line.amount = amount;
    return line;
}
