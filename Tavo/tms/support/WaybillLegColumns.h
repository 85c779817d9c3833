#pragma once
// The waybill's transport legs as its detail pages list them: a column a value of the leg, the
// captions and values centred, the leg's number read only, its state and type shown through
// their constants, its fees as numbers.

#include "platform/base/WinTypes.h"

#include <span>

class CControlItem;

struct WaybillLegColumn {
    const char* name;
    const char* caption;
    int width;
    // The constant type the value is shown through; null for the value as it comes.
    const char* lookupType = nullptr;
    int captionHeight = 0;
};

// The columns added to legs in their order, in that text colour.
void AddWaybillLegColumns(CControlItem& legs, std::span<const WaybillLegColumn> columns, COLORREF textColour);
