#pragma once
// The driver's freight of a dispatch order: unit price times weight, exact, written with the
// decimals of both factors.

#include <string>

// The product of price (priceDecimals) and weight (weightDecimals) as text with both counts of
// decimals; false, freight untouched, when a factor or the product does not fit in 64 bits.
[[nodiscard]] bool DriverFreightText(const std::string& price, const std::string& weight, int priceDecimals,
                                     int weightDecimals, std::string& freight);
