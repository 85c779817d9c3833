#pragma once
// The amount of a fee line worked out from its two factors (rate and quantity, price and
// quantity): each read at its own number of decimals, multiplied exactly through 128 bits and
// written at the decimals asked for, without redundant zeros. A factor of more than 18
// significant digits, or a product that does not fit a 64-bit amount, is refused rather than
// wrapped or cut.

#include <string>

struct FeeLineFactor {
    const char* text;
    int decimals;
};

enum class FeeLineOutcome {
    Amount,  // text holds the product
    Zero,    // a factor is empty or zero: text is empty
    Refused, // a factor is too long or the product overflows: text is empty
};

struct FeeLineAmount {
    FeeLineOutcome outcome = FeeLineOutcome::Zero;
    std::string text;
};

// The product written with `decimals` decimals (half away from zero on the first dropped digit;
// more decimals than the factors carry scale the product up).
[[nodiscard]] FeeLineAmount MultiplyFeeFactors(FeeLineFactor a, FeeLineFactor b, int decimals);
// A charge: rate at 3 decimals times quantity at 6, written at 9.
[[nodiscard]] FeeLineAmount ChargeBaseCharge(const char* rate, const char* qty);
// Digits of the number that matter: from the first non-zero one, trailing fraction zeros left out.
[[nodiscard]] int SignificantDigits(const char* text);
