#include "Tavo/tms/batchtransfer/BatchFeeShares.h"

#include "Tavo/framework/orders/FeeShares.h"
#include "src/numbers/FixedPoint.h"

#include <cstdio>
#include <optional>

namespace
{

constexpr int kBatchMoneyDecimals = 2;
// Quantities are read finer than any unit the service keeps; the scale cancels in the ratio.
constexpr int kBatchBasisDecimals = 6;
constexpr INT64 kBatchUnit = 100;

} // namespace

CString BatchAmountText(INT64 amount)
{
    return FixedPlacesText(amount, 2).c_str();
}

BatchShareResult ShareBatchFees(const CString& mode, const std::array<INT64, 3>& totals,
                                const std::vector<BatchShareRow>& rows)
{
    BatchShareResult result;
    result.shares.assign(rows.size(), {});
    if (totals[0] <= 0 && totals[1] <= 0 && totals[2] <= 0)
        return result;
    result.shared = true;
    const bool byBill = mode == "bill";
    std::vector<FeeShareLine> lines(rows.size());
    std::optional<size_t> last;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].present || (!byBill && rows[i].basis.IsEmpty()))
            continue;
        lines[i].kind = byBill ? FeeShareKind::Bill : FeeShareKind::Measure;
        // A basis that is no number counts as 0, yet its row takes part.
        const INT64 measure = byBill ? 0 : ParseFixedPoint(rows[i].basis.str(), kBatchBasisDecimals);
        lines[i].measure = measure < 0 ? 0 : measure;
        last = i;
    }
    if (!last)
        return result;
    for (size_t fee = 0; fee < totals.size(); ++fee) {
        const FeeShareResult shared = ShareFeeOverLines(totals[fee], kBatchMoneyDecimals, lines);
        if (shared.outcome == FeeShareOutcome::Overflow) {
            result.overflow = true;
            result.shares.assign(rows.size(), {});
            return result;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            if (lines[i].kind == FeeShareKind::None)
                continue;
            INT64 share = 0;
            if (shared.outcome == FeeShareOutcome::Shared) {
                share = shared.shares[i].value_or(0);
            } else if (i == *last) {
                // Nothing to spread (a total of 0 or less, or bases that add up to 0): the last
                // row carries the whole total, so that the rows still add up to it.
                share = totals[fee];
            }
            const bool takesRest = shared.outcome == FeeShareOutcome::Shared
                                       ? static_cast<int>(i) == shared.lastIndex
                                       : i == *last;
            char whole[32];
            std::snprintf(whole, sizeof whole, "%lld", static_cast<long long>(share / kBatchUnit));
            result.shares[i][fee] = takesRest ? BatchAmountText(share) : CString(whole);
        }
    }
    return result;
}
