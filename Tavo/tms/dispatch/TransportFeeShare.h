#pragma once
// How a dispatch shares one fee over its lines: each line's measure by the fee's share type
// (equal parts per line, tons, cubic metres, pieces, the T order's fee or any whole-number field
// of the line), then the program's one fee-sharing helper, so that the shares add up to the fee
// exactly.

#include "Tavo/framework/orders/FeeShares.h"
#include "platform/base/CString.h"

#include <vector>

class CRZTable;

// "bill", "weight", "volume", "piece", "fee" (the T order's "total_fee") or a line field name.
// The dispatched quantities ("r_weight", "r_volume", "r_piece") are measured when dispatched is
// set, the T order's own otherwise. A null line takes no part.
[[nodiscard]] std::vector<FeeShareLine>
MeasureFeeShareLines(const CString& shareType, const std::vector<const CRZTable*>& lines, bool dispatched);
// A share type that spreads the fee by itself: neither empty nor "manual".
[[nodiscard]] inline bool IsAutomaticShareType(const CString& shareType)
{
    return !shareType.IsEmpty() && shareType != "manual";
}
