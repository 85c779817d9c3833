#include "Tavo/framework/orders/FeeShares.h"

#include <algorithm>
#include <limits>

FeeShareResult ShareFeeOverLines(INT64 total, int decimals, const std::vector<FeeShareLine>& lines)
{
    FeeShareResult result;
    result.shares.assign(lines.size(), std::nullopt);
    bool byBill = false;
    std::vector<size_t> taking;
    for (size_t i = 0; i < lines.size(); ++i) {
        const FeeShareLine& line = lines[i];
        if (line.kind == FeeShareKind::Bill)
            byBill = true;
        if (line.kind == FeeShareKind::Bill || (line.kind == FeeShareKind::Measure && line.measure >= 0))
            taking.push_back(i);
    }
    if (total <= 0 || taking.empty())
        return result;

    __int128 unit = 1;
    for (int d = 0; d < std::clamp(decimals, 0, 18); ++d)
        unit *= 10;
    __int128 divisor = static_cast<__int128>(taking.size());
    if (!byBill) {
        // Measures are summed wide: a sum beyond 64 bits means absurd quantities, refused
        // rather than shared on a wrapped divisor.
        __int128 sum = 0;
        for (const size_t i : taking)
            sum += lines[i].measure;
        if (sum > std::numeric_limits<INT64>::max()) {
            result.outcome = FeeShareOutcome::Overflow;
            return result;
        }
        if (sum == 0)
            return result;
        divisor = sum;
    }

    // Exact quotients on integers: a double would give 0.57 x 100 as 56.99... and lose a unit.
    __int128 given = 0;
    for (size_t k = 0; k + 1 < taking.size(); ++k) {
        const __int128 weight = byBill ? 1 : lines[taking[k]].measure;
        const __int128 units = static_cast<__int128>(total) * weight / (divisor * unit);
        const __int128 share = units * unit; // at most total, so it fits in 64 bits
        result.shares[taking[k]] = static_cast<INT64>(share);
        given += share;
    }
    result.lastIndex = static_cast<int>(taking.back());
    result.shares[taking.back()] = static_cast<INT64>(total - given);
    result.outcome = FeeShareOutcome::Shared;
    return result;
}
