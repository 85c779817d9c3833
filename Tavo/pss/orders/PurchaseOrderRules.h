#pragma once
// What the purchase-order editor allows, by the order's effective state, the editor's modes
// and the user's rights: its buttons, and the goods-line cells that may be edited in place.

#include "platform/base/CString.h"

struct PurchaseOrderSituation {
    CString state; // the effective state (pss_state::EffectiveState)
    bool editMode = false;
    bool newMode = false;
    int pendingChanges = 0;
    bool savedId = false; // the record id is a positive integer
    bool lineSelected = false;
    bool hasLines = false;
    bool hasGrid = true;
    bool mayCreate = true; // pss_p_order_new
    bool mayUpdate = true; // pss_p_order_update
};

struct PurchaseOrderButtons {
    bool goodsLabels = false;  // 1350
    bool palletLabels = false; // 1352
    bool copyLine = false;     // 1557
    bool deleteLine = false;   // 1449
    bool addLine = false;      // 1912
    bool modify = false;       // 1938
    bool save = false;         // 1901
    bool stockIn = false;      // 1552
};

[[nodiscard]] PurchaseOrderButtons PurchaseOrderButtonStates(const PurchaseOrderSituation& s);

// A goods-line cell of the column may change in place in that effective state: every editable
// column in "1" and "6", only the location, batch and quantity in "3", none otherwise.
[[nodiscard]] bool PurchaseLineCellEditable(const CString& state, const CString& column);
