/*
 * Turns the facts of a sheet, or a record row and a login name, into button flags, and adds up two
 * money columns. The functions keep no state, so callers ask again after each change. Flags start
 * off and the state turns them on; being busy takes some away for a sheet, while for a row that is
 * left to the caller.
 */
#include "Tavo/finance/waybillmoney/HandOverRules.h"

#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

HandOverSheetButtons WorkOutSheetButtons(const HandOverSheetFacts& facts)
{
    HandOverSheetButtons on;
    // The invalid mark outranks the stored state: an invalidated draft gets none of a draft's
    // buttons.
    const CString state = facts.invalid ? CString("invalid") : facts.state;
    const bool idle = !facts.isNew && !facts.editing;
    // A sheet cut at the row cap would save only part of its waybills.
    on.save = facts.changed && !facts.capped;
    if (state == "waiting") {
        on.close = facts.approverIsUser;
        on.modify = idle;
        on.unsubmit = facts.opIsUser;
        on.invalidate = facts.hasFormId && facts.opIsUser;
        on.remove = facts.hasCurrentRow;
    } else if (state == "draft") {
        on.modify = idle;
        on.submit = !facts.isNew && facts.opIsUser;
        on.invalidate = facts.hasFormId && facts.opIsUser;
        on.remove = facts.hasCurrentRow;
    } else if (state != "invalid" && state != "done") {
        // A state not named here, an empty one included, can still be modified.
        on.modify = idle;
    }
    if (facts.busy) {
        on.save = on.close = on.submit = on.unsubmit = on.invalidate = false;
    }
    return on;
}

HandOverRowButtons WorkOutRowButtons(const CRZTable* row, const CString& user)
{
    HandOverRowButtons on;
    if (row == nullptr)
        return on;
    if (row->GetValue("is_invalid") == "1") {
        on.remove = true;
        return on;
    }
    const CString state = row->GetValue("hand_over_state");
    // An empty login name matches nobody; otherwise a row with an empty op would count as the
    // user's own.
    const bool clerk = !user.IsEmpty() && row->GetValue("op") == user;
    const bool receiver = !user.IsEmpty() && row->GetValue("approver") == user;
    on.submit = clerk && state == "draft";
    on.invalidate = on.submit;
    on.close = receiver && state == "waiting";
    return on;
}

HandOverTotals SumHandOverRows(const std::vector<const CRZTable*>& rows, int decimals)
{
    CStatementExactSum prepay(decimals);
    CStatementExactSum rebate(decimals);
    for (const CRZTable* row : rows) {
        if (row == nullptr)
            continue;
        prepay.AddField(*row, "prepay");
        rebate.AddField(*row, "rebate");
    }
    HandOverTotals totals;
    totals.fits = prepay.Fits() && rebate.Fits();
    // If either sum does not fit, both totals stay 0.
    if (totals.fits) {
        totals.prepay = prepay.Value();
        totals.rebate = rebate.Value();
    }
    return totals;
}
