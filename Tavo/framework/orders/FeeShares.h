#pragma once
// Spreads one fee over the lines of a document: every taking part line but the last gets whole
// currency units in proportion to its measure, the last taking part line gets what is left, so
// the shares always add up to the fee. Pure arithmetic on fixed-point integers.

#include <optional>
#include <vector>

#include "platform/base/WinTypes.h"

// How one line takes part in a share.
enum class FeeShareKind {
    None,    // the line takes no part and gets no share
    Measure, // in proportion to its measure (pieces, tons x 10^4, a fee...)
    Bill     // an equal part with every other "bill" line
};

struct FeeShareLine {
    FeeShareKind kind = FeeShareKind::None;
    INT64 measure = 0; // read for Measure only; a negative measure takes no part
};

enum class FeeShareOutcome {
    Shared,  // every taking part line has its share
    Nothing, // a fee of 0 or less, no line taking part or a zero sum of measures
    Overflow // the measures do not add up inside 64 bits: nothing is shared
};

struct FeeShareResult {
    FeeShareOutcome outcome = FeeShareOutcome::Nothing;
    // One entry per input line, in the same order: the share at the fee's precision, or none for
    // a line that takes no part (every line when nothing was shared).
    std::vector<std::optional<INT64>> shares;
    int lastIndex = -1; // the line that took the remainder, -1 when nothing was shared
};

// total: the fee at `decimals` decimals (0 to 18). Lines are in display order. Measures of one
// call share one scale, which cancels in the ratio. When any line is Bill, every taking part line
// counts as one equal part and measures are not read.
[[nodiscard]] FeeShareResult ShareFeeOverLines(INT64 total, int decimals,
                                               const std::vector<FeeShareLine>& lines);
