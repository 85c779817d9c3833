#pragma once
// The buttons the purchase-order and sales-order editors enable, and what they are enabled by.
// Each editor's rules read the same situation and give the same buttons; 入库 and 出库 are the
// one stock move.

#include "platform/base/CString.h"

struct PssOrderEditorButtons {
    bool goodsLabels = false;  // 1350
    bool palletLabels = false; // 1352
    bool copyLine = false;     // 1557
    bool deleteLine = false;   // 1449
    bool addLine = false;      // 1912
    bool modify = false;       // 1938
    bool save = false;         // 1901
    bool move = false;         // 入库 1552 / 出库 1553
};

// The order's effective state (pss_state::EffectiveState), the editor's modes, what is pending,
// its goods lines and the user's rights.
struct PssOrderEditorSituation {
    CString state;
    bool editMode = false;
    bool newMode = false;
    int pendingChanges = 0; // the modified items
    bool savedId = false;   // the record id is a positive integer
    bool hasGrid = true;
    bool hasLines = false;
    bool lineSelected = false;
    bool mayCreate = true; // the right to create orders
    bool mayUpdate = true; // the right to change them
};
