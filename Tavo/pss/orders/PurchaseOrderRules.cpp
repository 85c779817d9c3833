#include "Tavo/pss/orders/PurchaseOrderRules.h"

#include "Tavo/pss/common/PssOrderState.h"

PssOrderEditorButtons PurchaseOrderButtonStates(const PssOrderEditorSituation& s)
{
    PssOrderEditorButtons b;
    b.goodsLabels = s.hasGrid && s.hasLines;
    b.palletLabels = b.goodsLabels;
    // An invalidated order is locked as a verified one is: nothing changes it.
    if (pss_state::IsLocked(s.state))
        return b;
    const bool stocked = s.state == "7" || s.state == "4";
    const bool linesOpen = s.state == "6" || s.state == "1";
    const bool editing = s.editMode || s.newMode;
    // A new order needs the right to create orders, a stored one the right to change them.
    const bool mayWrite = s.newMode ? s.mayCreate : s.mayUpdate;
    if (!stocked) {
        b.copyLine = s.hasGrid && linesOpen && s.lineSelected && editing;
        b.deleteLine = b.copyLine;
        b.addLine = linesOpen && editing;
        b.modify = !s.editMode && !s.newMode && s.mayUpdate;
        b.move = s.pendingChanges == 0 && (s.state == "6" || s.state == "3") && s.savedId;
    } else {
        b.modify = !s.editMode && s.mayUpdate;
    }
    b.save = ((s.pendingChanges > 0 && s.editMode) || s.newMode) && mayWrite;
    return b;
}

bool PurchaseLineCellEditable(const CString& state, const CString& column)
{
    if (state == "1" || state == "6")
        return true;
    if (state == "3")
        return column == "lc" || column == "batch" || column == "quantity";
    return false;
}
