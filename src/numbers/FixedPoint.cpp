/*
 * Reads decimal text into integers scaled by a power of ten, calculates with them and writes them
 * back as text. One scanner serves both parsers: ParseFixedPoint accepts a wrapped value,
 * ParseFixedPointChecked refuses it. The checked functions return false when the result does not
 * fit and write to result only on success, so a caller's old value survives a failure. Products
 * that are divided afterwards are formed in 128 bits. The text functions either keep a fixed
 * number of places or trim the zeros, and no state is kept between calls.
 */
#include "src/numbers/FixedPoint.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "src/text/StrUtil.h"

namespace
{

// Reads the magnitude and sign of a decimal text the way ParseFixedPoint does; the magnitude
// wraps beyond 64 bits, and the result tells whether it stayed exact.
bool ScanFixedPoint(const char* text, int decimals, UINT64& magnitude, bool& negative)
{
    magnitude = 0;
    negative = false;
    if (text == nullptr)
        return true;
    if (decimals < 0)
        decimals = 0;
    bool exact = true;
    // The multiplication and addition stand before "&& exact" so that they still run after an
    // overflow; the wrapped magnitude is what ParseFixedPoint returns.
    const auto push = [&magnitude, &exact](UINT64 digit) {
        exact = !__builtin_mul_overflow(magnitude, UINT64{10}, &magnitude) && exact;
        exact = !__builtin_add_overflow(magnitude, digit, &magnitude) && exact;
    };
    bool inFraction = false;
    int kept = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        // The first character after the kept places decides the rounding and ends the scan. With
        // two decimals "1.005" gives 101, and since the sign is applied later, "-1.005" gives
        // -101.
        if (inFraction && kept == decimals) {
            if (c >= '5' && c <= '9')
                exact = !__builtin_add_overflow(magnitude, UINT64{1}, &magnitude) && exact;
            break;
        }
        if (IsDigitChar(c)) {
            push(static_cast<UINT64>(c - '0'));
            if (inFraction)
                ++kept;
        } else if (c == '.') {
            // A second point ends the number.
            if (inFraction)
                break;
            inFraction = true;
        } else if (magnitude == 0 && c == '-') {
            // Signs and blanks are accepted only while the magnitude is still 0; later they end
            // the number, so "12-3" reads as 12.
            negative = true;
        } else if (magnitude == 0 && (c == '+' || c == ' ')) {
            continue;
        } else {
            break;
        }
    }
    // The missing places at once: a total's column reads every amount it adds to eight places.
    static constexpr UINT64 kPowers[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};
    // "1.5" at eight decimals has 15 with one place kept, so it is multiplied by 10^7 to
    // 150000000. Steps stop at 19 because 10^19 is the largest power of ten in 64 unsigned bits.
    for (int missing = decimals - kept; missing > 0;) {
        const int step = missing < 19 ? missing : 19;
        exact = !__builtin_mul_overflow(magnitude, kPowers[step], &magnitude) && exact;
        missing -= step;
    }
    return exact;
}

} // namespace

INT64 ParseFixedPoint(const char* text, int decimals)
{
    // Unsigned arithmetic: beyond 18 digits the value wraps instead of being undefined.
    UINT64 magnitude = 0;
    bool negative = false;
    (void)ScanFixedPoint(text, decimals, magnitude, negative);
    return negative ? static_cast<INT64>(0 - magnitude) : static_cast<INT64>(magnitude);
}

bool FixedCheckedTruncate(double value, INT64& result)
{
    // 2^63 is exact as a double; every double below it in magnitude converts without fault.
    constexpr double kLimit = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // -2^63 itself is also refused.
    if (!(value > -kLimit && value < kLimit))
        return false;
    result = static_cast<INT64>(value);
    return true;
}

// Divides by 10^n, rounding half away from zero: 1250 with n 2 becomes 13 and -1250 becomes -13.
INT64 FixedScaleDown(INT64 value, int n)
{
    if (value == 0 || n <= 0)
        return value;
    if (n > 18)
        return 0; // every 64-bit value is below half of 10^19
    // Grows to 5 * 10^(n-1), half of the divisor. It is 128 bits wide because adding it to a value
    // near the 64-bit limit would overflow.
    __int128 half = 5;
    for (int i = 1; i < n; ++i)
        half *= 10;
    __int128 result = value + (value < 0 ? -half : half);
    // Dividing digit by digit truncates to the same result as one division by 10^n.
    for (int i = 0; i < n; ++i)
        result /= 10;
    return static_cast<INT64>(result);
}

bool FixedCheckedMul(INT64 a, INT64 b, INT64& result)
{
    INT64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return false;
    result = product;
    return true;
}

bool FixedCheckedAdd(INT64 a, INT64 b, INT64& result)
{
    INT64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return false;
    result = sum;
    return true;
}

bool FixedCheckedScaleUp(INT64 value, int n, INT64& result)
{
    // Works on a copy so that result stays untouched when a later step overflows: 5 with n 18
    // fits, 10 with n 18 does not.
    INT64 scaled = value;
    for (int i = 0; i < n; ++i) {
        if (!FixedCheckedMul(scaled, 10, scaled))
            return false;
    }
    result = scaled;
    return true;
}

// ---- goods-line arithmetic: 128-bit intermediates ----

bool ParseFixedPointChecked(const char* text, int decimals, INT64& result)
{
    UINT64 magnitude = 0;
    bool negative = false;
    // The exactness test is needed as well as the range test, because a wrapped magnitude can look
    // small enough. Negative numbers may go one further, down to -2^63.
    if (!ScanFixedPoint(text, decimals, magnitude, negative) ||
        magnitude > static_cast<UINT64>(INT64_MAX) + (negative ? 1u : 0u))
        return false;
    result = negative ? static_cast<INT64>(0 - magnitude) : static_cast<INT64>(magnitude);
    return true;
}

namespace
{

bool FitsInt64(__int128 value)
{
    return value >= static_cast<__int128>(INT64_MIN) && value <= static_cast<__int128>(INT64_MAX);
}

} // namespace

// Multiplies before dividing, so no digits are lost in between. The quotient is cut toward zero,
// not rounded: 7 * 3 / 2 is 10 and -7 * 3 / 2 is -10.
bool FixedCheckedMulDiv(INT64 a, INT64 b, INT64 divisor, INT64& result)
{
    if (divisor == 0)
        return false;
    // |a * b| < 2^126, so the product and the quotient stay inside 128 bits.
    const __int128 quotient = static_cast<__int128>(a) * b / divisor;
    if (!FitsInt64(quotient))
        return false;
    result = static_cast<INT64>(quotient);
    return true;
}

// Unlike FixedCheckedMulDiv this rounds: 125 * 3 with n 1 is 375, plus 5 is 380, giving 38. n <= 0
// leaves the plain product.
bool FixedCheckedMulScaleDown(INT64 a, INT64 b, int n, INT64& result)
{
    __int128 value = static_cast<__int128>(a) * b;
    if (n > 38) {
        value = 0; // |a * b| < 2^126, below half of 10^39
    } else if (n > 0 && value != 0) {
        // 10^38 is the largest power of ten in a signed 128-bit integer, which is why larger n is
        // handled apart.
        __int128 divisor = 1;
        for (int i = 0; i < n; ++i)
            divisor *= 10;
        const __int128 half = divisor / 2;
        // Rounded half away from zero, as FixedScaleDown does.
        value = (value + (value < 0 ? -half : half)) / divisor;
    }
    if (!FitsInt64(value))
        return false;
    result = static_cast<INT64>(value);
    return true;
}

std::string FixedToString(INT64 value, int decimals)
{
    return FixedToString128(value, decimals);
}

// Keeps all places and trims nothing. The sign is the caller's word: zero with negative set still
// gets a minus.
std::string FixedPlacesText128(unsigned __int128 magnitude, bool negative, int decimals)
{
    // Written from the last digit, padded to one whole digit, then turned round.
    const size_t places = decimals > 0 ? static_cast<size_t>(decimals) : 0;
    std::string text;
    do {
        text.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
        // The point goes in once the fraction digits are written, and the loop runs on until a
        // whole digit follows. 5 with two places is built as "50.0" and reversed to "0.05".
        if (text.size() == places)
            text.push_back('.');
    } while (magnitude != 0 || text.size() < (places > 0 ? places + 2 : 1));
    if (negative)
        text.push_back('-');
    std::reverse(text.begin(), text.end());
    return text;
}

std::string FixedPlacesText(INT64 value, int decimals)
{
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the smallest INT64 has one too.
    const unsigned __int128 magnitude = negative
                                            ? 0 - static_cast<unsigned __int128>(static_cast<__int128>(value))
                                            : static_cast<unsigned __int128>(value);
    return FixedPlacesText128(magnitude, negative, decimals);
}

std::string FixedToString128(__int128 value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const bool negative = value < 0;
    // Negated as unsigned, since the smallest 128-bit value has no positive counterpart.
    unsigned __int128 magnitude =
        negative ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // With enough digits the point goes inside, "12345" at two places becoming "123.45"; otherwise
    // zeros fill the gap, "5" at three places becoming "0.005".
    const size_t places = static_cast<size_t>(decimals);
    if (places < digits.size())
        digits.insert(digits.size() - places, ".");
    else
        digits = "0." + std::string(places - digits.size(), '0') + digits;
    std::string text = TrimNumberText(digits);
    if (text.empty())
        return "0";
    // Zero never gets a minus.
    return negative && text != "0" ? "-" + text : text;
}

std::string TruncateDecimals(const std::string& text, int decimals)
{
    std::string result = text;
    size_t dot = result.find('.');
    // Cuts without rounding: "1.239" at two decimals becomes "1.23". A text without a point or a
    // negative count skips the cut but is still trimmed.
    if (dot != std::string::npos && decimals >= 0 && result.size() - dot - 1 > static_cast<size_t>(decimals))
        result.erase(dot + 1 + static_cast<size_t>(decimals));
    return TrimNumberText(result);
}

// Works in place on a terminated, writable buffer: "007.50" becomes "7.5" and "0.00" becomes
// empty. A text starting with a point grows by one character, so it needs room for that. A leading
// minus stops the trimming at the front, and "-0.50" becomes "-0.5".
void TrimNumberZeros(char* buffer)
{
    if (buffer == nullptr)
        return;
    size_t lead = 0;
    while (buffer[lead] == '0' || buffer[lead] == ' ')
        ++lead;
    // The ranges overlap, so memmove is required; the extra one moves the terminator along.
    if (lead > 0)
        std::memmove(buffer, buffer + lead, std::strlen(buffer + lead) + 1);
    const char* dot = std::strchr(buffer, '.');
    if (dot != nullptr) {
        const size_t dotPos = static_cast<size_t>(dot - buffer);
        size_t length = std::strlen(buffer);
        // Stops at the point's position, so zeros of the whole part survive: "10.0" becomes "10".
        // The point itself goes when nothing is left behind it.
        while (length > dotPos &&
               (buffer[length - 1] == '0' || buffer[length - 1] == ' ' || buffer[length - 1] == '.'))
            buffer[--length] = '\0';
    }
    // Puts back the single zero that the leading trim took from a text like "0.5".
    if (buffer[0] == '.') {
        std::memmove(buffer + 1, buffer, std::strlen(buffer) + 1);
        buffer[0] = '0';
    }
}

// Accepts digits with at most one point and refuses signs and blanks. Neither side of the point
// needs a digit, so ".5" and "5." pass.
bool IsDecimalText(const char* text)
{
    if (text == nullptr || *text == '\0')
        return false;
    int dots = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '.') {
            if (++dots > 1)
                return false;
        } else if (!IsDigitChar(*p)) {
            return false;
        }
    }
    return true;
}
