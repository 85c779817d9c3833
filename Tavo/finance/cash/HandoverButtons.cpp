/*
 * Works out from a sheet's state and the user's part in it which buttons are on, without touching
 * a window. Both button sets start all off, and a state switches on what it permits.
 */
#include "Tavo/finance/cash/HandoverButtons.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"

CString HandoverStateOf(const CRZTable& sheet)
{
    // The flag wins over the status: a "waiting" sheet with "is_invalid" "1" reads as "invalid".
    if (sheet.GetValue("is_invalid") == "1")
        return "invalid";
    return sheet.GetValue("handover_status");
}

HandoverSheetButtons HandoverSheetButtonsFor(const HandoverSheetFacts& facts)
{
    HandoverSheetButtons on;
    const CString& state = facts.state;
    if (state == "invalid" || state == "done")
        return on;
    // Modify does not ask who the user is, unlike submit, take back and close.
    on.modify = !facts.isNew && !facts.editing;
    if (state == "waiting") {
        on.close = facts.userIsRecipient;
        on.unsubmit = facts.userIsOp;
        on.invalidate = facts.hasId && facts.userIsOp;
        on.remove = facts.hasActingRows;
    } else if (state == "draft") {
        on.submit = !facts.isNew && facts.userIsOp;
        on.invalidate = facts.hasId && facts.userIsOp;
        on.add = true;
        on.remove = facts.hasActingRows;
    }
    return on;
}

HandoverListButtons HandoverListButtonsFor(const CRZTable* row, const CString& user)
{
    HandoverListButtons on;
    if (row == nullptr)
        return on;
    if (row->GetValue("is_invalid") == "1") {
        on.remove = true;
        return on;
    }
    const CString state = row->GetValue("handover_status");
    // An empty login name matches nobody, not even a row whose "op" is empty too.
    const bool op = !user.IsEmpty() && row->GetValue("op") == user;
    const bool recipient = !user.IsEmpty() && row->GetValue("recipient") == user;
    if (state == "draft" && op) {
        on.submit = true;
        on.invalidate = true;
    } else if (state == "waiting") {
        // A user who is both submitter and receiver gets both buttons.
        on.takeBack = op;
        on.close = recipient;
    }
    return on;
}

CString HandoverLoginUser()
{
    return CString(platform::GbkToUtf8String(DialogEnvironment().GetLoginName().str()).c_str());
}
