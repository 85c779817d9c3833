#pragma once
// The waybill money hand-over's rules without windows: which buttons a sheet and a row of the
// records list offer to the user at hand, and the sheet's totals to the cent.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <vector>

class CRZTable;

// What the sheet's buttons depend on.
struct HandOverSheetFacts {
    CString state;        // "hand_over_state"
    bool invalid = false; // "is_invalid" is "1"
    bool isNew = false;
    bool editing = false;
    bool hasFormId = false; // the form's id is not empty
    bool opIsUser = false;
    bool approverIsUser = false;
    bool hasCurrentRow = false;
    bool changed = false; // unsaved input or removed rows
    bool busy = false;    // a post in flight, or one of unknown outcome not yet read again
    bool capped = false;  // the grid stopped at the row cap
};

struct HandOverSheetButtons {
    bool close = false;      // 结账 1357
    bool modify = false;     // 修改 1938
    bool submit = false;     // 交账 1667
    bool unsubmit = false;   // 取消交账 1650
    bool invalidate = false; // 作废 1937
    bool remove = false;     // 删除 1903
    bool save = false;       // 保存 1901
};

[[nodiscard]] HandOverSheetButtons WorkOutSheetButtons(const HandOverSheetFacts& facts);

struct HandOverRowButtons {
    bool submit = false;     // 交账 1667
    bool close = false;      // 结账 1357
    bool invalidate = false; // 作废 1977
    bool remove = false;     // 删除 1903
};

// The records list's buttons for its current row (null: none) and the login user.
[[nodiscard]] HandOverRowButtons WorkOutRowButtons(const CRZTable* row, const CString& user);

// The sums of "prepay" and "rebate" over the rows, each value read half up at the decimals
// before it is added; fits is false when a value or a sum does not fit in 64 bits.
struct HandOverTotals {
    INT64 prepay = 0;
    INT64 rebate = 0;
    bool fits = true;
};

[[nodiscard]] HandOverTotals SumHandOverRows(const std::vector<const CRZTable*>& rows, int decimals);
