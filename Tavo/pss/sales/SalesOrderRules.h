#pragma once
// What the sales-order pages allow: the editor's buttons by the order's effective state, its
// modes and what is pending, and the list's workflow buttons by the current row's effective
// state. Both read the same effective state (pss_state::EffectiveState).

#include "Tavo/pss/common/PssOrderListButtons.h"
#include "platform/base/CString.h"

struct SalesOrderSituation {
    CString state; // the effective state
    bool newMode = false;
    bool editMode = false;
    int pendingChanges = 0; // the modified items
    bool savedId = false;   // the record id is a positive integer
    bool hasGrid = true;
    bool hasLines = false;
    bool lineSelected = false;
};

struct SalesOrderButtons {
    bool goodsLabels = false;  // 1350
    bool palletLabels = false; // 1352
    bool copyLine = false;     // 1557
    bool deleteLine = false;   // 1449
    bool addLine = false;      // 1912
    bool modify = false;       // 1938
    bool save = false;         // 1901
    bool stockOut = false;     // 1553
};

[[nodiscard]] SalesOrderButtons SalesOrderButtonStates(const SalesOrderSituation& s);

[[nodiscard]] PssOrderListButtons SalesListButtonStates(const CString& effectiveState);
