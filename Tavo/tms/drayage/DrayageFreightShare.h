#pragma once
// How a drayage run's freight is shared over its goods lines: the six sharing modes, and the
// texts each line's freight cell gets. Whole currency units go to every line but the last one
// that has a record; that one takes what is left, in the fee format, so the lines always add
// up to the run freight.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <optional>
#include <vector>

class CRZTable;

// "manual", "total_fee", "bill", "piece", "weight" or "volume".
[[nodiscard]] bool IsDrayageShareMode(const CString& code);
// The code as a sharing mode: empty and unknown codes are "manual" (an unknown one is logged).
[[nodiscard]] CString DrayageShareModeOf(const CString& code);

struct DrayageFreightCells {
    // One entry per grid row, in display order: the text of its freight cell, or none to leave
    // it blank. Empty when the mode shares nothing (manual): the cells keep what was typed.
    std::vector<std::optional<CString>> cells;
    bool shared = false;   // the mode shares: every cell was blanked first
    bool overflow = false; // the bases do not add up inside 64 bits
};

// freight: the run freight at feeDecimals; lines: the rows' line records (null for a row
// without one); fillZero pads the last line's decimals.
[[nodiscard]] DrayageFreightCells ShareDrayageFreight(const CString& mode, INT64 freight, int feeDecimals,
                                                      bool fillZero,
                                                      const std::vector<const CRZTable*>& lines);
