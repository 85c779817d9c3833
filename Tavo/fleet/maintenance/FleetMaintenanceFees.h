#pragma once
// The products of a maintenance order: hours times rate into the labour fee, quantity times unit
// price into the parts fee. Both factors are read with 2 decimals; the product is exact in 128
// bits and refused when it does not fit the 64-bit amount the order stores.

#include "platform/base/WinTypes.h"

#include <string>

// The order grid's cell text: the product at 2 decimals without leading or trailing zeros
// ("120", "0.99"), empty for zero. False, text untouched, when a factor or the product does not fit.
[[nodiscard]] bool MaintenanceCellProduct(const std::string& a, const std::string& b, std::string& text);

// The editors' fee: the product scaled to feeDecimals (0 to 3, half away from zero). False,
// amount untouched, when a factor or the product does not fit.
[[nodiscard]] bool MaintenanceFeeProduct(const std::string& a, const std::string& b, int feeDecimals,
                                         INT64& amount);
