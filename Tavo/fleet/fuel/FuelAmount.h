#pragma once
// The amount of a refuelling: litres times unit price, both read with two decimals, rounded
// half away from zero to the fee decimals.

#include "platform/base/WinTypes.h"

#include <string>

// The amount scaled by 10^feeDecimals (0 to 3); false, amount untouched, when a factor or the
// product does not fit in 64 bits.
[[nodiscard]] bool FuelAmountFixed(const std::string& quantity, const std::string& price, int feeDecimals,
                                   INT64& amount);
