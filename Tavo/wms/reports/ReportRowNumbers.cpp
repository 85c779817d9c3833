/*
 * Does the report rows' arithmetic on integers that count units of 10^-8, so 2.5 is held as
 * 250000000. Callers parse texts with ReadDecimal or ReadLeadingInteger, combine the results and
 * turn them back with Text. Products and sums are formed in 128 bits and narrowed only after a
 * range check. An operation that returns false leaves its output argument as it was.
 */
#include "Tavo/wms/reports/ReportRowNumbers.h"

#include "src/numbers/FixedPoint.h"

#include <cstdint>
#include <limits>

namespace wms_report_numbers
{

namespace
{

using Wide = __int128;

constexpr INT64 kReportUnit = 100000000; // 10^kScale
constexpr INT64 kReportCountClamp = 1000000000000LL;

bool FitsReport64(Wide value)
{
    return value >= std::numeric_limits<INT64>::min() && value <= std::numeric_limits<INT64>::max();
}

Wide ReportPow10(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// q / d rounded half away from zero, d > 0.
Wide ReportDivideHalfAway(Wide q, Wide d)
{
    const Wide quotient = q / d;
    const Wide rest = q % d;
    // The remainder takes the dividend's sign, so its size is compared: -7 / 2 gives -3 rest -1,
    // and 1 * 2 >= 2 moves the result to -4.
    if ((rest < 0 ? -rest : rest) * 2 >= d)
        return quotient + (q < 0 ? -1 : 1);
    return quotient;
}

} // namespace

bool ReadDecimal(const std::string& text, INT64& raw)
{
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    Wide units = 0;
    // Stays -1 until the point is met, then counts the fraction digits taken. A second point
    // therefore ends the number.
    int fraction = -1;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        if (fraction >= kScale)
            continue; // cut, as the program's decimals are
        units = units * 10 + (c - '0');
        if (fraction >= 0)
            ++fraction;
        // Checked at each digit, so a long text is refused long before the 128-bit value could
        // overflow.
        if (units > static_cast<Wide>(std::numeric_limits<INT64>::max()))
            return false;
    }
    // Pads to eight fraction digits: "1.25" arrives as 125 with two digits and becomes 125 * 10^6
    // = 125000000.
    units *= ReportPow10(kScale - (fraction < 0 ? 0 : fraction));
    if (negative)
        units = -units;
    if (!FitsReport64(units))
        return false;
    raw = static_cast<INT64>(units);
    return true;
}

INT64 ReadLeadingInteger(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    INT64 value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        // Stopping at the clamp also keeps value * 10 within 64 bits for the next digit.
        if (value > kReportCountClamp) {
            value = kReportCountClamp;
            break;
        }
    }
    return negative ? -value : value;
}

bool Multiply(INT64 a, INT64 b, INT64& raw)
{
    // Both factors fit in 64 bits, so their exact product fits in 128.
    const Wide product = static_cast<Wide>(a) * b / kReportUnit;
    if (!FitsReport64(product))
        return false;
    raw = static_cast<INT64>(product);
    return true;
}

bool MultiplyWhole(INT64 raw, INT64 whole, INT64& out)
{
    const Wide product = static_cast<Wide>(raw) * whole;
    if (!FitsReport64(product))
        return false;
    out = static_cast<INT64>(product);
    return true;
}

INT64 DivideToSix(INT64 raw, INT64 divisor)
{
    if (divisor <= 0)
        return 0;
    // Units of 10^-6 are raw / 100; the quotient is never larger than raw.
    const Wide six = ReportDivideHalfAway(static_cast<Wide>(raw), static_cast<Wide>(divisor) * 100);
    // Back to units of 10^-8: 1 / 3 is 100000000 / 300, rounded to 333333 and returned as
    // 33333300.
    return static_cast<INT64>(six * 100);
}

bool Add(INT64 a, INT64 b, INT64& raw)
{
    const Wide sum = static_cast<Wide>(a) + b;
    if (!FitsReport64(sum))
        return false;
    raw = static_cast<INT64>(sum);
    return true;
}

std::string Text(INT64 raw, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > kScale)
        decimals = kScale;
    // With 2 decimals, 2.505 is 250500000 / 10^6 = 250.5 and rounds to 251. The sign is taken
    // after rounding, so a tiny negative that becomes 0 carries none.
    const Wide scaled = ReportDivideHalfAway(static_cast<Wide>(raw), ReportPow10(kScale - decimals));
    const Wide magnitude = scaled < 0 ? -scaled : scaled;
    return FixedPlacesText128(static_cast<unsigned __int128>(magnitude), scaled < 0, decimals);
}

INT64 WholePart(INT64 raw)
{
    return raw / kReportUnit;
}

bool FromWhole(INT64 whole, INT64& raw)
{
    return MultiplyWhole(kReportUnit, whole, raw);
}

} // namespace wms_report_numbers
