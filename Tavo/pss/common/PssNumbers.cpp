/*
 * Does the order lines' arithmetic on decimal texts through scaled 64-bit integers, so no floating
 * point enters a quantity or an amount. ReadChecked turns a text into an integer at a given number
 * of decimals, the products are formed on those integers, and FixedText writes the result at the
 * matching scale. A text that cannot be read or a result that does not fit comes back as nullopt,
 * which callers must tell apart from zero. WholePrefix is the exception: it never fails but reads
 * what it can.
 */
#include "Tavo/pss/common/PssNumbers.h"

#include "src/numbers/FixedPoint.h"

#include <cctype>
#include <limits>

namespace pss_numbers
{

namespace
{

// Digits that carry the value: leading zeros and the point are not counted.
int SignificantDigits(const std::string& text)
{
    int count = 0;
    bool leading = true;
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.')
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // Zeros count once another digit has come before them: "-0.050" has 2 significant digits,
        // "100.20" has 5.
        if (leading && c == '0')
            continue;
        leading = false;
        ++count;
    }
    return count;
}

} // namespace

INT64 WholePrefix(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    INT64 value = 0;
    constexpr INT64 kMax = std::numeric_limits<INT64>::max();
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        const int digit = text[pos] - '0';
        // Tested before the multiplication, which would otherwise overflow; a longer number is
        // held at the limit of its sign. "12.5" gives 12, and a text without leading digits gives
        // 0.
        if (value > (kMax - digit) / 10)
            return negative ? -kMax : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<INT64> ReadChecked(const std::string& text, int decimals)
{
    // Any 18-digit integer fits INT64, whose largest value has 19 digits. Scaling by the decimals
    // can still make a shorter text too large, so the parse's own failure is checked as well.
    if (SignificantDigits(text) > 18)
        return std::nullopt;
    INT64 value = 0;
    if (!ParseFixedPointChecked(text.c_str(), decimals, value))
        return std::nullopt;
    return value;
}

std::string FixedText(INT64 value, int decimals)
{
    const bool negative = value < 0;
    // Negated as an unsigned 128-bit number, because the smallest INT64 has no positive
    // counterpart in its own type.
    const unsigned __int128 magnitude =
        negative ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    return FixedPlacesText128(magnitude, negative, decimals);
}

std::optional<INT64> CheckedProduct(INT64 a, INT64 b)
{
    INT64 product = 0;
    if (!FixedCheckedMul(a, b, product))
        return std::nullopt;
    return product;
}

std::optional<std::string> PackageValue(const std::string& itemValue, const std::string& pieces)
{
    const std::optional<INT64> value = ReadChecked(itemValue, kQuantityDecimals);
    if (!value)
        return std::nullopt;
    // Pieces are a whole count with no scale of their own, so the product keeps the quantity's
    // decimals; "4.9" pieces count as 4.
    const std::optional<INT64> product = CheckedProduct(*value, WholePrefix(pieces));
    if (!product)
        return std::nullopt;
    return FixedText(*product, kQuantityDecimals);
}

std::optional<std::string> LineSubtotal(const std::string& price, const std::string& quantity)
{
    const std::optional<INT64> p = ReadChecked(price, kPriceDecimals);
    const std::optional<INT64> q = ReadChecked(quantity, kQuantityDecimals);
    if (!p || !q)
        return std::nullopt;
    const std::optional<INT64> product = CheckedProduct(*p, *q);
    if (!product)
        return std::nullopt;
    // Multiplying two scaled integers adds their decimals, so nothing is rounded. With 2 and 3
    // decimals, 1.25 x 2.5 is 125 x 2500 = 312500, which at 5 decimals is 3.125.
    return FixedText(*product, kPriceDecimals + kQuantityDecimals);
}

std::optional<std::string> LineVolume(const std::string& l, const std::string& w, const std::string& h,
                                      const std::string& unit)
{
    const std::optional<INT64> a = ReadChecked(l, 2);
    const std::optional<INT64> b = ReadChecked(w, 2);
    const std::optional<INT64> c = ReadChecked(h, 2);
    if (!a || !b || !c)
        return std::nullopt;
    // l x w x h at 6 decimals is cubic centimetres; the unit scales it down.
    const __int128 cm3 = static_cast<__int128>(*a) * *b * *c;
    // Any unit other than the two below is scaled as cubic metres. 100 x 50 x 20 cm multiplies to
    // 10^11; divided by 10^6 that is 100000, or 0.1 at 6 decimals, while "dm3" divides by 10^3 and
    // gives 100.
    int down = 6;
    if (unit == "cm3")
        down = 0;
    else if (unit == "dm3")
        down = 3;
    __int128 divisor = 1;
    for (int n = 0; n < down; ++n)
        divisor *= 10;
    const bool negative = cm3 < 0;
    const __int128 magnitude = negative ? -cm3 : cm3;
    // Half the divisor is added to the magnitude, not the signed value, so halves round away from
    // zero on both sides: 1500000 / 10^6 gives 2, and its negative gives -2.
    __int128 scaled = (magnitude + divisor / 2) / divisor;
    if (negative)
        scaled = -scaled;
    // The range has to be checked before the cast below, which would cut a larger value down to 64
    // bits.
    if (scaled > std::numeric_limits<INT64>::max() || scaled < -std::numeric_limits<INT64>::max())
        return std::nullopt;
    return FixedText(static_cast<INT64>(scaled), kVolumeDecimals);
}

} // namespace pss_numbers
