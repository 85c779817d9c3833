/*
 * Turns payable flags into counts and counts into button states. A caller starts with a fresh
 * census, passes each row to CountPayable and then asks PayableButtonsOf once.
 */
#include "Tavo/finance/payables/PayableRules.h"

#include "Tavo/schema/registry/RZTable.h"

namespace
{

// Exactly "1" counts as set; an empty value or other text reads as not set.
bool PayableFlag(const CRZTable& payable, const char* field)
{
    return payable.GetValue(field) == "1";
}

} // namespace

void CountPayable(PayableCensus& census, const CRZTable& payable)
{
    ++census.total;
    const bool verified = PayableFlag(payable, "is_verified");
    census.verified += verified ? 1 : 0;
    census.manual += !verified && PayableFlag(payable, "is_manual") ? 1 : 0;
    census.invalid += PayableFlag(payable, "is_invalid") ? 1 : 0;
}

PayableButtons PayableButtonsOf(const PayableCensus& census)
{
    // With 3 payables of which 1 is verified, both verify (1 < 3) and unverify (1 > 0) are on.
    // With no rows, every button stays off.
    PayableButtons buttons;
    buttons.verify = census.verified < census.total;
    buttons.unverify = census.verified > 0;
    buttons.invalidate = census.manual > 0;
    buttons.remove = census.invalid > 0;
    return buttons;
}

bool IsInvalidatablePayable(const CRZTable& payable)
{
    return !PayableFlag(payable, "is_verified") && PayableFlag(payable, "is_manual") &&
           !PayableFlag(payable, "is_invalid");
}
