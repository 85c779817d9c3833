/*
 * Keeps each number as a 64-bit integer counted in units of 10^-scale, with the scale and its unit
 * shared by the whole program. Text is split at the point and turned into that raw integer; sums
 * work on the raw integers, products drop one surplus scale, and division takes a detour through a
 * double and back through the text constructor. Printing goes the other way, through
 * SplitForWidth, which rounds the fraction and carries into the whole part. SetDecimalScale has to
 * run first: while the unit is 0, parsing gives 0 and the text functions give an empty string.
 */
#include "src/numbers/Decimal.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

namespace
{

// Written once at start-up before any worker thread runs, then only read.
int theDecimalScale = 0;
// 10^theDecimalScale once set. 0 means not set up, and the parsing and text functions test for it
// before they divide by it.
INT64 theDecimalUnit = 0;
bool theDecimalTrimZeros = true;

// Gives 1 for n <= 0. 10^18 is the largest power of ten that fits, so callers must keep n at 18 or
// below.
INT64 PowerOfTen64(int n)
{
    INT64 result = 1;
    for (int i = 0; i < n; ++i)
        result *= 10;
    return result;
}

// Optional sign and digits, stopping at the first other character; false when the number
// does not fit in 64 bits.
bool ReadWholePart(const std::string& text, INT64* out)
{
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    UINT64 magnitude = 0;
    for (; pos < text.size() && IsDigitChar(text[pos]); ++pos) {
        UINT64 digit = static_cast<UINT64>(text[pos] - '0');
        // Tested before the multiplication, so the magnitude never wraps. The bound is the largest
        // INT64 for both signs: -9223372036854775807 is read, one lower is refused.
        if (magnitude > (static_cast<UINT64>(std::numeric_limits<INT64>::max()) - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    *out = negative ? -static_cast<INT64>(magnitude) : static_cast<INT64>(magnitude);
    return true;
}

// Negates in unsigned arithmetic, because the smallest INT64 has no positive counterpart of its
// own type.
std::string MagnitudeDigits(INT64 value)
{
    UINT64 magnitude = value < 0 ? 0 - static_cast<UINT64>(value) : static_cast<UINT64>(value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%" PRIu64, magnitude);
    return buffer;
}

} // namespace

void SetDecimalScale(int n)
{
    if (n < 0)
        n = 0;
    if (n > 18)
        n = 18;
    theDecimalScale = n;
    // Values that already exist keep their raw integer, so a new scale changes their meaning: raw
    // 250 is 2.5 at scale 2 but 0.25 at scale 3.
    theDecimalUnit = PowerOfTen64(n);
}

void FreeDecimalScale()
{
    // Back to the state before start-up: parsing gives 0 and printing gives the empty text.
    theDecimalScale = 0;
    theDecimalUnit = 0;
}

void SetDecimalTrimZeros(bool on)
{
    theDecimalTrimZeros = on;
}

// rawFraction counts raw units and carries its own sign: at scale 2, (1, 5) is 1.05 and -1.05 is
// (-1, -5).
Decimal::Decimal(int whole, int rawFraction)
    : m_value(static_cast<INT64>(whole) * theDecimalUnit + rawFraction)
{
}

Decimal::Decimal(const char* text)
{
    // This return and the ones below leave m_value at its initial 0.
    if (text == nullptr || std::strlen(text) > 63 || theDecimalUnit == 0)
        return;
    std::string whole(text);
    std::string fraction;
    size_t dot = whole.find('.');
    if (dot != std::string::npos) {
        fraction = whole.substr(dot + 1);
        whole.erase(dot);
    }
    TrimLeft(whole);
    // Only the digits count: "1.5 " (a blank from a spreadsheet cell) is 1.5, not 1.00000005.
    size_t digits = 0;
    while (digits < fraction.size() && IsDigitChar(fraction[digits]))
        ++digits;
    fraction.erase(digits);
    const size_t scale = static_cast<size_t>(theDecimalScale);
    fraction.resize(scale, '0'); // cut (never rounded) or padded to the scale

    INT64 wholeValue = 0;
    if (!ReadWholePart(whole, &wholeValue))
        return;
    INT64 fractionValue = fraction.empty() ? 0 : std::strtoll(fraction.c_str(), nullptr, 10);
    // The whole part must leave room for the fraction in 64 bits.
    const INT64 limit = (std::numeric_limits<INT64>::max() - fractionValue) / theDecimalUnit;
    if (wholeValue > limit || wholeValue < -limit)
        return;
    INT64 value = wholeValue * theDecimalUnit;
    // A whole part of "-0" has lost its sign as an integer, so the text decides. At scale 2,
    // "-0.05" has value 0 here and must become -5, not 5.
    if (value < 0 || (value == 0 && !whole.empty() && whole[0] == '-'))
        value -= fractionValue;
    else
        value += fractionValue;
    m_value = value;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    // Added as unsigned, so a sum outside the 64-bit range wraps instead of being undefined;
    // operator- does the same.
    return Decimal(static_cast<INT64>(static_cast<UINT64>(m_value) + static_cast<UINT64>(other.m_value)));
}

Decimal Decimal::operator-(const Decimal& other) const
{
    return Decimal(static_cast<INT64>(static_cast<UINT64>(m_value) - static_cast<UINT64>(other.m_value)));
}

// The compound operators return a copy, so chaining on the result changes that copy and not this
// object.
Decimal Decimal::operator+=(const Decimal& other)
{
    *this = *this + other;
    return *this;
}

Decimal Decimal::operator-=(const Decimal& other)
{
    *this = *this - other;
    return *this;
}

// The raw product carries the scale twice, and cutting its last scale digits removes one. At scale
// 2, 1.50 * 0.25 is "150" times "25", giving "3750", cut to "37", which is 0.37.
Decimal Decimal::operator*(const Decimal& other) const
{
    bool negative = (m_value < 0) != (other.m_value < 0);
    std::string product = MultiplyDigitStrings(MagnitudeDigits(m_value), MagnitudeDigits(other.m_value));
    const size_t scale = static_cast<size_t>(theDecimalScale);
    // No more digits than the scale means less than one raw unit. This also catches the empty text
    // of a zero product.
    if (product.size() <= scale)
        return Decimal(static_cast<INT64>(0));
    product.erase(product.size() - scale);
    UINT64 magnitude = 0;
    for (char c : product)
        magnitude = magnitude * 10 + static_cast<UINT64>(c - '0');
    INT64 value = static_cast<INT64>(magnitude);
    return Decimal(negative ? static_cast<INT64>(0 - magnitude) : value);
}

// Cuts toward zero like operator*, but with a 128-bit product instead of digit texts: 150 * 25 /
// 100 is 37. Without a scale the value stays unchanged.
Decimal Decimal::operator*=(const Decimal& other)
{
    if (theDecimalUnit != 0) {
        __int128 product = static_cast<__int128>(m_value) * other.m_value / theDecimalUnit;
        m_value = static_cast<INT64>(product);
    }
    return *this;
}

Decimal Decimal::operator/(const Decimal& other) const
{
    double quotient = ToDouble() / other.ToDouble();
    char buffer[400];
    // Rounds to six decimals before the constructor cuts to the scale: 1/3 becomes "0.333333".
    // Division by zero prints a word without digits, which the constructor reads as 0.
    std::snprintf(buffer, sizeof buffer, "%f", quotient);
    return Decimal(buffer);
}

Decimal Decimal::operator/=(const Decimal& other)
{
    *this = *this / other;
    return *this;
}

// Needs a non-zero unit, which both callers check. The fraction comes back without a sign, so for
// -0.05 the whole part is 0 and callers must take the sign from m_value.
void Decimal::SplitForWidth(int width, INT64* whole, INT64* fraction) const
{
    if (width < 0)
        width = 0;
    if (width > theDecimalScale)
        width = theDecimalScale;
    INT64 q = m_value / theDecimalUnit;
    INT64 r = m_value - q * theDecimalUnit;
    INT64 f = r < 0 ? -r : r;
    if (width < theDecimalScale) {
        f = static_cast<INT64>(
            static_cast<double>(f) / static_cast<double>(PowerOfTen64(theDecimalScale - width)) + 0.5);
        const INT64 step = PowerOfTen64(width);
        // Rounding can fill the fraction up. At scale 3 and width 2, raw 1996 gives q 1 and f 100,
        // so one is carried and the result is 2.00. The direction follows m_value because q may be
        // 0.
        INT64 carry = f / step;
        if (carry > 0) {
            q = m_value >= 0 ? q + carry : q - carry;
            f -= carry * step;
        }
    }
    *whole = q;
    *fraction = f;
}

std::string Decimal::ToString(int width) const
{
    if (theDecimalUnit == 0)
        return {};
    if (width < 0)
        width = 0;
    if (width > theDecimalScale)
        width = theDecimalScale;
    INT64 q = 0;
    INT64 f = 0;
    SplitForWidth(width, &q, &f);
    char buffer[64];
    // A value that rounds to zero prints as zero, never as "-0".
    bool sign = q == 0 && m_value < 0 && f != 0;
    // The fraction is padded on the left, so 5 at width 2 prints as 05. Width 0 still prints one
    // zero, "3.0", which the trim reduces to "3".
    std::snprintf(buffer, sizeof buffer, sign ? "-%" PRId64 ".%0*" PRId64 : "%" PRId64 ".%0*" PRId64, q,
                  width, f);
    if (theDecimalTrimZeros)
        TrimNumberZeros(buffer);
    return buffer;
}

std::string Decimal::ToPaddedString(int intWidth, int width) const
{
    if (theDecimalUnit == 0)
        return {};
    if (width < 0)
        width = 0;
    if (width > theDecimalScale)
        width = theDecimalScale;
    if (intWidth < 0)
        intWidth = 0;
    // Keeps the padded text within the buffer below.
    if (intWidth > 40)
        intWidth = 40;
    INT64 q = 0;
    INT64 f = 0;
    SplitForWidth(width, &q, &f);
    char buffer[128];
    // With intWidth 4 and width 2, -0.05 gives "-000.05", as long as the "-001.05" that the other
    // branch gives for -1.05.
    if (q == 0 && m_value < 0 && f != 0) {
        // Same shape as the other negatives: the sign takes one of the padded places.
        std::snprintf(buffer, sizeof buffer, "-%0*d.%0*" PRId64, intWidth > 1 ? intWidth - 1 : 1, 0, width,
                      f);
    } else {
        std::snprintf(buffer, sizeof buffer, "%0*" PRId64 ".%0*" PRId64, intWidth, q, width, f);
    }
    return buffer;
}

// Reads the full-scale text back. With trimming on, zero prints as an empty text, hence the
// explicit 0.0.
double Decimal::ToDouble() const
{
    std::string text = ToString(theDecimalScale);
    return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}

std::string Decimal::ToIntegerText() const
{
    if (theDecimalUnit == 0)
        return {};
    double whole = static_cast<double>(m_value) / static_cast<double>(theDecimalUnit);
    // Half away from zero on both sides, so -1.2 is -1 and not 0.
    INT64 rounded = static_cast<INT64>(m_value >= 0 ? whole + 0.5 : whole - 0.5);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%" PRId64, rounded);
    // Applied whatever the trim setting, so a value rounded to 0 gives an empty text. "100" keeps
    // its zeros because it has no point.
    TrimNumberZeros(buffer);
    return buffer;
}

// At scale 8, "12.5" becomes 0.125 and prints as "0.13".
std::string DivideTextBy100(const char* text)
{
    return (Decimal(text) / Decimal("100")).ToString(2);
}

std::string MultiplyTextBy100(const char* text)
{
    return (Decimal(text) * Decimal("100")).ToString(0);
}

// Long multiplication with the lowest digit in cell 0: "12" times "34" leaves 8, 0, 4, read from
// the top as "408". Both texts must hold digits only.
std::string MultiplyDigitStrings(const std::string& a, const std::string& b)
{
    std::vector<int> cells(a.size() + b.size() + 2, 0);
    for (size_t i = 0; i < a.size(); ++i) {
        int da = a[a.size() - 1 - i] - '0';
        for (size_t j = 0; j < b.size(); ++j)
            cells[i + j] += da * (b[b.size() - 1 - j] - '0');
        // Carry as we go so no cell grows beyond a few hundred.
        for (size_t k = 0; k + 1 < cells.size(); ++k) {
            cells[k + 1] += cells[k] / 10;
            cells[k] %= 10;
        }
    }
    std::string result;
    // Skips the unused high cells. If all are zero nothing is left, which gives the empty text for
    // a zero product.
    size_t top = cells.size();
    while (top > 0 && cells[top - 1] == 0)
        --top;
    for (size_t k = top; k > 0; --k)
        result += static_cast<char>('0' + cells[k - 1]);
    return result;
}
