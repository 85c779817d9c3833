#pragma once
// The amount of a fleet expense line: two decimal texts read at their own precisions, multiplied
// exactly and expressed with the fee decimals (half away from zero when digits are dropped).

#include "platform/base/WinTypes.h"

#include <string>

struct FleetFactor {
    std::string text;
    int decimals = 0;
};

// The product scaled by 10^feeDecimals into amount; false, amount untouched, when a factor or
// the product does not fit in 64 bits.
[[nodiscard]] bool FleetFeeAmount(const FleetFactor& a, const FleetFactor& b, int feeDecimals, INT64& amount);
