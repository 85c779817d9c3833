#pragma once
// What the sales-order pages allow: the editor's buttons by the order's effective state, its
// modes and what is pending, and the list's workflow buttons by the current row's effective
// state. Both read the same effective state (pss_state::EffectiveState).

#include "Tavo/pss/common/PssOrderEditorButtons.h"
#include "Tavo/pss/common/PssOrderListButtons.h"
#include "platform/base/CString.h"

[[nodiscard]] PssOrderEditorButtons SalesOrderButtonStates(const PssOrderEditorSituation& s);

[[nodiscard]] PssOrderListButtons SalesListButtonStates(const CString& effectiveState);
