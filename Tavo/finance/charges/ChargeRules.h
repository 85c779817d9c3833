#pragma once
// What the charge list reads from a charge's flags: the counts behind its buttons, and the
// colours of a row and of its marked cells.

#include "platform/base/WinTypes.h"

class CRZTable;

// A charge that is neither verified nor reconciled.
[[nodiscard]] bool IsOpenCharge(const CRZTable& charge);

struct ChargeCensus {
    int total = 0;
    int verified = 0;
    int open = 0;
    int invalid = 0;
};
void CountCharge(ChargeCensus& census, const CRZTable& charge);

struct ChargeRowColors {
    COLORREF text = 0;
    COLORREF background = 0;
};
[[nodiscard]] ChargeRowColors ChargeRowColorsOf(const CRZTable& charge);
// The fixed background of a column's cells, or 0 for a column that keeps the row's colours.
[[nodiscard]] COLORREF ChargeCellBackground(const char* column);
