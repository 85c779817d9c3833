#pragma once
// Exact decimal arithmetic on 128-bit integers, written apart from the program's number types,
// to tell what the goods-line routines must write. A value is units of 10^-scale.

#include <string>

namespace decimal_reference
{

using Wide = __int128;

struct Decimal {
    Wide units = 0;
    int scale = 0;
};

inline Wide Pow10(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// q / d rounded half away from zero (d != 0).
inline Wide DivideHalfAway(Wide q, Wide d)
{
    const Wide quotient = q / d;
    const Wide rest = q % d;
    const Wide twice = (rest < 0 ? -rest : rest) * 2;
    if (twice >= (d < 0 ? -d : d))
        return quotient + (((q < 0) != (d < 0)) ? -1 : 1);
    return quotient;
}

// A plain decimal text (sign, digits, one point) at scale: further digits cut, or rounded half
// away from zero on the first one dropped.
inline Decimal Read(const std::string& text, int scale, bool round = false)
{
    Decimal value{0, scale};
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++pos;
    int fraction = -1;
    bool roundUp = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.') {
            fraction = 0;
            continue;
        }
        if (fraction >= scale) {
            if (fraction == scale) {
                roundUp = round && c >= '5';
                ++fraction;
            }
            continue;
        }
        value.units = value.units * 10 + (c - '0');
        if (fraction >= 0)
            ++fraction;
    }
    value.units *= Pow10(scale - (fraction < 0 ? 0 : fraction > scale ? scale : fraction));
    if (roundUp)
        value.units += 1;
    if (negative)
        value.units = -value.units;
    return value;
}

inline Decimal Mul(const Decimal& a, const Decimal& b)
{
    return {a.units * b.units, a.scale + b.scale};
}

// The value at another scale, cut toward zero or rounded half away from zero.
inline Decimal Rescale(const Decimal& a, int scale, bool round = false)
{
    if (scale >= a.scale)
        return {a.units * Pow10(scale - a.scale), scale};
    const Wide d = Pow10(a.scale - scale);
    return {round ? DivideHalfAway(a.units, d) : a.units / d, scale};
}

// a / b at scale, cut toward zero or rounded half away from zero (b != 0).
inline Decimal Div(const Decimal& a, const Decimal& b, int scale, bool round = false)
{
    const int shift = scale + b.scale - a.scale;
    Wide q = a.units;
    Wide d = b.units;
    if (shift >= 0)
        q *= Pow10(shift);
    else
        d *= Pow10(-shift);
    return {round ? DivideHalfAway(q, d) : q / d, scale};
}

inline std::string Digits(Wide units)
{
    std::string digits;
    Wide m = units < 0 ? -units : units;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    return digits;
}

// Every digit of the scale: "2.500" at scale 3.
inline std::string PlainText(const Decimal& a)
{
    std::string digits = Digits(a.units);
    if (digits.size() <= static_cast<size_t>(a.scale))
        digits.insert(0, static_cast<size_t>(a.scale) + 1 - digits.size(), '0');
    if (a.scale > 0)
        digits.insert(digits.size() - static_cast<size_t>(a.scale), ".");
    return (a.units < 0 ? "-" : "") + digits;
}

// Trailing fraction zeros dropped; keepOneDigit leaves "3.0" and writes zero "0.0", otherwise
// "3" and "0".
inline std::string TrimmedText(const Decimal& a, bool keepOneDigit)
{
    std::string text = PlainText({a.units < 0 ? -a.units : a.units, a.scale});
    if (text.find('.') == std::string::npos)
        text += ".0";
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    if (!keepOneDigit && text.size() >= 2 && text.substr(text.size() - 2) == ".0")
        text.erase(text.size() - 2);
    if (a.units == 0)
        return keepOneDigit ? "0.0" : "0";
    return (a.units < 0 ? "-" : "") + text;
}

// The exact-decimal text of the totals: always a point, zero "0.0".
inline std::string ExactText(const Decimal& a)
{
    return TrimmedText(a, true);
}

// The fixed-point text: trimmed, zero "0".
inline std::string FixedText(const Decimal& a)
{
    return TrimmedText(a, false);
}

} // namespace decimal_reference
