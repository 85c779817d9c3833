#pragma once
// What the purchase-order editor allows, by the order's effective state, the editor's modes
// and the user's rights: its buttons, and the goods-line cells that may be edited in place.

#include "Tavo/pss/common/PssOrderEditorButtons.h"
#include "platform/base/CString.h"

[[nodiscard]] PssOrderEditorButtons PurchaseOrderButtonStates(const PssOrderEditorSituation& s);

// A goods-line cell of the column may change in place in that effective state: every editable
// column in "1" and "6", only the location, batch and quantity in "3", none otherwise.
[[nodiscard]] bool PurchaseLineCellEditable(const CString& state, const CString& column);
