/*
 * Decides which buttons the sales order editor and the sales order list enable. Both functions
 * depend on their argument alone, so they can be called again after any change of state, mode or
 * row.
 */
#include "Tavo/pss/sales/SalesOrderRules.h"

PssOrderEditorButtons SalesOrderButtonStates(const PssOrderEditorSituation& s)
{
    PssOrderEditorButtons b;
    const bool open = s.state == "1" || s.state == "6";
    const bool editing = s.newMode || s.editMode;
    if (s.hasGrid) {
        b.goodsLabels = s.hasLines;
        b.palletLabels = s.hasLines;
        b.copyLine = open && s.lineSelected && editing;
        b.deleteLine = b.copyLine;
    }
    if (s.state == "verified")
        return b;
    const bool saveOn = (s.pendingChanges > 0 && s.editMode) || s.newMode;
    // Here only modify and save are decided. Line copying and deleting are already off, because
    // open is false in these states.
    if (s.state == "5" || s.state == "7") {
        b.modify = !s.editMode;
        b.save = saveOn;
        return b;
    }
    b.addLine = open && editing;
    b.modify = !s.newMode && !s.editMode;
    b.save = saveOn;
    // The service refuses a stock-out it does not allow; the button only asks for a stored,
    // unchanged order.
    b.move = s.pendingChanges <= 0 && open && s.savedId;
    return b;
}

PssOrderListButtons SalesListButtonStates(const CString& s)
{
    PssOrderListButtons b;
    // Without this return an empty state would switch verify on, since it differs from all three
    // values tested there.
    if (s.IsEmpty())
        return b;
    b.invalidate = s == "1" || s == "6";
    b.remove = s == "invalid";
    b.submit = s == "1";
    b.unsubmit = s == "2";
    b.approve = s == "2";
    b.unapprove = s == "3";
    // Stated by exclusion: "2", "3" and "6" allow verifying as well as "5" and "7".
    b.verify = s != "verified" && s != "invalid" && s != "1";
    b.unverify = s == "verified";
    b.move = s == "3" || s == "6";
    b.unmove = s == "5" || s == "7";
    return b;
}
