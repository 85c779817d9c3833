#pragma once
// The customer order's own arithmetic, apart from the form: freight by price type and the piece
// count from the drums.

#include "platform/base/WinTypes.h"

#include <optional>
#include <string>

struct OrderPrecisions {
    int price = 3;  // price_decimal, 0 to 4
    int weight = 3; // weight_decimal
    int volume = 3; // volume_decimal
    int fee = 2;    // fee_decimal_2
};

// The freight of the price type ("piece", "weight", "volume") from the texts of the form, at the
// fee precision: the price times the quantity kept at the price's scale, then scaled to the fee
// precision, each step rounding half away from zero. No value for any other price type, nor
// when an amount does not fit in 64 bits.
[[nodiscard]] std::optional<INT64> OrderFreight(const std::string& priceType, const std::string& price,
                                                const std::string& quantity,
                                                const OrderPrecisions& precisions);

// The amount with exactly that many decimals ("0.00" for zero at 2).
[[nodiscard]] std::string OrderAmountText(INT64 amount, int decimals);

// The pieces of vat + keg: the leading digits of each (none count as 0), saturating at the int
// range instead of overflowing, written as "%d".
[[nodiscard]] std::string OrderDrumPieces(const std::string& vat, const std::string& keg);
