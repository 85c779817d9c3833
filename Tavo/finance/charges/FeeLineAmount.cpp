/*
 * Multiplies two decimal texts exactly and writes the product back as text. Each factor is
 * measured by SignificantDigits, parsed into a 64-bit integer scaled by its own decimals, and the
 * product stays in 128 bits until it has the decimals asked for. The outcome starts as Zero, so an
 * early return that does not set it means an empty amount.
 */
#include "Tavo/finance/charges/FeeLineAmount.h"

#include "src/numbers/FixedPoint.h"

#include <cstdint>
#include <vector>

namespace
{

constexpr int kMostSignificantDigits = 18;

__int128 PowerOfTen(int n)
{
    __int128 value = 1;
    for (int i = 0; i < n; ++i)
        value *= 10;
    return value;
}

// value / 10^n rounded half away from zero.
__int128 ScaleDown128(__int128 value, int n)
{
    if (n <= 0)
        return value;
    // Half the divisor is added before a division that truncates toward zero, and a negative value
    // is negated around it so both signs round alike: 12350 with n = 2 gives (12350 + 50) / 100 =
    // 124, and -12350 gives -124.
    const __int128 divisor = PowerOfTen(n);
    const __int128 half = divisor / 2;
    return value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
}

} // namespace

int SignificantDigits(const char* text)
{
    if (text == nullptr)
        return 0;
    std::vector<char> digits;
    bool started = false;
    bool fraction = false;
    int trailingZeros = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (!started && c == '0')
                continue;
            started = true;
            digits.push_back(c);
            // Only zeros after the point count as trailing, and a later non-zero digit resets the
            // count: "100" has 3 significant digits, "0.050" has 1 and "1.50" has 2.
            trailingZeros = (fraction && c == '0') ? trailingZeros + 1 : 0;
        } else if (c == '.' && !fraction) {
            fraction = true;
        } else if ((c == '-' || c == '+' || c == ' ') && !started) {
            continue;
        } else {
            break;
        }
    }
    return static_cast<int>(digits.size()) - trailingZeros;
}

FeeLineAmount MultiplyFeeFactors(FeeLineFactor a, FeeLineFactor b, int decimals)
{
    FeeLineAmount amount;
    if (decimals < 0)
        decimals = 0;
    if (SignificantDigits(a.text) > kMostSignificantDigits ||
        SignificantDigits(b.text) > kMostSignificantDigits) {
        amount.outcome = FeeLineOutcome::Refused;
        return amount;
    }
    INT64 left = 0;
    INT64 right = 0;
    if (!ParseFixedPointChecked(a.text ? a.text : "", a.decimals, left) ||
        !ParseFixedPointChecked(b.text ? b.text : "", b.decimals, right)) {
        amount.outcome = FeeLineOutcome::Refused;
        return amount;
    }
    if (left == 0 || right == 0)
        return amount;
    // Both factors below 2^63: the product fits 128 bits exactly.
    __int128 product = static_cast<__int128>(left) * right;
    const int productDecimals = a.decimals + b.decimals;
    const auto fits = [](__int128 value) {
        return value <= static_cast<__int128>(INT64_MAX) && value >= static_cast<__int128>(INT64_MIN);
    };
    if (decimals < productDecimals) {
        product = ScaleDown128(product, productDecimals - decimals);
    } else if (decimals > productDecimals) {
        // More decimals than the factors carry: the product is scaled up, never shifted down.
        const int up = decimals - productDecimals;
        // A 64-bit product times at most 10^18 stays under 10^37, inside the 128-bit range, so the
        // multiplication cannot overflow before the last check.
        if (up > 18 || !fits(product)) {
            amount.outcome = FeeLineOutcome::Refused;
            return amount;
        }
        product *= PowerOfTen(up);
    }
    if (!fits(product)) {
        amount.outcome = FeeLineOutcome::Refused;
        return amount;
    }
    // Reached also when rounding drops everything, as with 0.001 times 0.001 written at 3
    // decimals.
    if (product == 0)
        return amount;
    std::string text = FixedToString128(product, decimals);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    amount.text = buffer.data();
    amount.outcome = amount.text.empty() ? FeeLineOutcome::Zero : FeeLineOutcome::Amount;
    return amount;
}

FeeLineAmount ChargeBaseCharge(const char* rate, const char* qty)
{
    // 3 + 6 decimals equal the 9 written, so nothing is rounded: 12.5 times 3 is 12500 * 3000000 =
    // 37500000000, which reads 37.5. The 64-bit limit puts the largest amount at about 9.22
    // billion.
    return MultiplyFeeFactors({rate, 3}, {qty, 6}, 9);
}
