#pragma once
// The colours of the 3PL order rows: the order list's by state and flags, the settlement
// page's by flags and business form, and the fee and state cells of both. A background of 0
// leaves the grid's own (alternating) rows.

#include "platform/base/WinTypes.h"

class CRZTable;
class CString;

struct ThreePLPaint {
    COLORREF text = 0;
    COLORREF background = 0;
};

// The state an order counts in: "invalid" whatever its state field when "is_invalid" is "1".
[[nodiscard]] CString EffectiveOrderState(const CRZTable& record);

[[nodiscard]] ThreePLPaint OrderListRowPaint(const CRZTable& record);
// The background of one cell of the order list, 0 when the row's colours stay.
[[nodiscard]] COLORREF OrderListCellBackground(const CString& column, const CRZTable& record);

[[nodiscard]] ThreePLPaint SettlementRowPaint(const CRZTable& record);
// The colours of one cell of the settlement list; a text of 0 keeps the row's.
[[nodiscard]] ThreePLPaint SettlementCellPaint(const CString& column);
