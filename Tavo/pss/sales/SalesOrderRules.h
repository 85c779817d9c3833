#pragma once
// What the sales-order pages allow: the editor's buttons by the order's effective state, its
// modes and what is pending, and the list's workflow buttons by the current row's effective
// state. Both read the same effective state (pss_state::EffectiveState).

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

struct SalesListButtons {
    bool invalidate = false; // 1977
    bool remove = false;     // 1903
    bool submit = false;     // 1395
    bool unsubmit = false;   // 1604
    bool approve = false;    // 1382
    bool unapprove = false;  // 1383
    bool stockOut = false;   // 1553
    bool unstockOut = false; // 1586
    bool verify = false;     // 1548
    bool unverify = false;   // 1544
};

[[nodiscard]] SalesListButtons SalesListButtonStates(const CString& effectiveState);
