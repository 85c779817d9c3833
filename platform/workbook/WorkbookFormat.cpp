/*
 * Turns a stored workbook cell into the text a spreadsheet shows for it, by interpreting number
 * format codes. WorkbookCellText starts from the cell's kind; numbers go to FormatNumberText,
 * which has ParseFormat take the code apart, picks a section by the value's sign or a bracketed
 * condition, and passes the value to GeneralText, DateText or NumberText. Fixed, scientific and
 * ordinary General output take their digits from DecimalDigits, so they round alike. The one state
 * kept between calls is the last parsed format, held per thread. Text cells split the code
 * themselves, because that cached form drops the fourth section they need.
 */
#include "platform/workbook/WorkbookFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

// Each byte becomes one code unit, up to the closing zero. The step through unsigned char matters
// where char is signed: byte 0xE9 becomes 0x00E9, and without it would extend to 0xFFE9.
std::u16string Ascii(const char* text)
{
    std::u16string out;
    for (; *text; ++text)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*text)));
    return out;
}

// The second argument must be a lowercase ASCII letter, since its capital is found by taking away
// 32: 'h' is 104 and 'H' is 72.
bool IsLetter(char16_t c, char lower)
{
    return c == static_cast<char16_t>(lower) || c == static_cast<char16_t>(lower - 32);
}

// One section of a format: its text, and the comparison a bracketed condition sets.
struct Section {
    std::u16string code;
    bool hasCondition = false;
    // Room for two comparison characters and a closing zero, so that Satisfies can read it as a C
    // string.
    char op[3] = {0, 0, 0};
    double bound = 0;
};

// Splits a format at the semicolons that are not inside quotes, brackets or after a backslash.
std::vector<Section> SplitSections(std::u16string_view code)
{
    // Begins with one section and adds one at each bare semicolon, so element 0 exists even for an
    // empty code. "0;;" gives three sections, the last two empty.
    std::vector<Section> sections(1);
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        // The quotes are copied along with the text, because later passes must still tell literal
        // letters from placeholders. The index is left on the last copied character, as the loop
        // adds one; an unclosed quote takes the rest of the code.
        if (c == u'"') {
            const size_t end = code.find(u'"', i + 1);
            const size_t stop = end == std::u16string_view::npos ? code.size() : end + 1;
            sections.back().code.append(code.substr(i, stop - i));
            i = stop - 1;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The mark and the character after it are copied as a pair, so an escaped semicolon
            // does not start a section. The minimum covers a mark that ends the code with nothing
            // after it.
            sections.back().code.append(code.substr(i, std::min<size_t>(2, code.size() - i)));
            ++i;
        } else if (c == u'[') {
            const size_t end = code.find(u']', i);
            const size_t stop = end == std::u16string_view::npos ? code.size() : end + 1;
            const std::u16string_view inside =
                end == std::u16string_view::npos ? code.substr(i + 1) : code.substr(i + 1, end - i - 1);
            // A bracket that opens with a comparison is removed from the section's text and kept
            // as data: "[>=100]0.0" leaves the code "0.0", the op ">=" and the bound 100. Other
            // brackets, such as "[Red]" or "[h]", stay in the text for the later passes.
            if (!inside.empty() && (inside[0] == u'<' || inside[0] == u'>' || inside[0] == u'=')) {
                Section& s = sections.back();
                s.hasCondition = true;
                size_t k = 0;
                while (k < inside.size() && k < 2 &&
                       (inside[k] == u'<' || inside[k] == u'>' || inside[k] == u'='))
                    s.op[k] = static_cast<char>(inside[k]), ++k;
                std::string number;
                // A character outside ASCII becomes '?', where strtod stops reading. When no
                // number comes first, the bound is 0.
                for (; k < inside.size(); ++k)
                    number.push_back(static_cast<char>(inside[k] < 0x80 ? inside[k] : u'?'));
                s.bound = std::strtod(number.c_str(), nullptr);
            } else {
                sections.back().code.append(code.substr(i, stop - i));
            }
            i = stop - 1;
        } else if (c == u';') {
            sections.emplace_back();
        } else {
            sections.back().code.push_back(c);
        }
    }
    return sections;
}

// An empty op, or a pair not listed here such as "=<", is never satisfied. That is what sends
// FormatNumberText past a first section without a condition when only the second has one.
bool Satisfies(const Section& s, double v)
{
    const std::string op(s.op);
    if (op == "<")
        return v < s.bound;
    if (op == ">")
        return v > s.bound;
    if (op == "=")
        return v == s.bound;
    if (op == "<=")
        return v <= s.bound;
    if (op == ">=")
        return v >= s.bound;
    if (op == "<>")
        return v != s.bound;
    return false;
}

// Digits of |value| rounded half up to `decimals` places after the point, from its 15 significant
// digits, the precision the spreadsheet keeps: 2.675 rounds to 2.68, as it is shown there.
void DecimalDigits(double value, int decimals, std::string& whole, std::string& fraction)
{
    // The sign is dropped here, and the callers put it back where their layout wants it.
    value = std::fabs(value);
    char buffer[64];
    // One digit before the point and fourteen after make the 15 significant digits. 2.675 prints
    // as 2.67500000000000e+00 although its binary value lies slightly below, so with two decimals
    // the digit after "267" is a 5 and the result is 2.68.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // digits = d1 d2 ... d15 with the point after d1 shifted by exponent.
    int point = exponent + 1; // digits before the point
    if (value == 0) {
        digits = "0";
        point = 1;
    }
    // Make the string hold every digit up to the rounding position.
    if (point <= 0) {
        // A value below 1 gets leading zeros until one digit stands before the point. 0.05 has
        // exponent -2 and so point -1; two zeros turn "5000..." into "005000...", which reads 0.05
        // with the point after the first digit.
        digits.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // The number of digits that survive; the digit at this index alone decides the rounding.
    const int keep = point + decimals;
    if (keep < static_cast<int>(digits.size())) {
        const bool up = keep >= 0 && digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(std::max(keep, 0)));
        if (up) {
            // Carries leftwards through nines. 9.99 at one decimal keeps "99", rounds up to "00",
            // runs out of digits and gains a leading 1; moving the point along with it gives 10.0
            // and not 1.00.
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                digits[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    // Zeros fill the places beyond the 15 digits, so the fraction comes out exactly as long as the
    // decimals asked for. The fraction layout in NumberText depends on this, as it matches digits
    // and placeholders by index.
    while (static_cast<int>(digits.size()) < point + decimals)
        digits.push_back('0');
    whole = digits.substr(0, static_cast<size_t>(point));
    fraction = digits.substr(static_cast<size_t>(point), static_cast<size_t>(decimals));
    // The whole part loses its leading zeros, so a value below 1 has an empty one. The caller
    // decides whether a zero is shown: 0.5 is ".50" under "#.00" and "0.50" under "0.00".
    const size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? std::string() : whole.substr(nonZero);
}

std::u16string Widen(const std::string& s)
{
    return Ascii(s.c_str());
}

std::string TrimZeros(std::string s)
{
    // Without a point the final zeros belong to the number, and "100" must not shrink to "1". With
    // one, "3.500" becomes "3.5" and "3.000" loses the point as well.
    if (s.find('.') == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// General: up to the 15 significant digits a spreadsheet keeps (amounts and phone numbers show
// in full), and the exponent form only for very large or very small values.
std::u16string GeneralText(double value)
{
    // Zero has to leave early: its logarithm is minus infinity, which cannot be converted to the
    // int used below.
    if (value == 0)
        return u"0";
    const double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude >= 1e15 || magnitude < 1e-9) {
        // 1.5e20 prints as "1.50000000000000E+20"; the mantissa and exponent are then trimmed
        // apart, so that zeros of the exponent are not taken for decimals, and joined as
        // "1.5E+20".
        std::snprintf(buffer, sizeof buffer, "%.14E", value);
        std::string text(buffer);
        const size_t e = text.find('E');
        std::string mantissa = TrimZeros(text.substr(0, e));
        std::string exponent = text.substr(e + 1);
        const char sign = exponent[0];
        exponent = exponent.substr(1);
        // Some C libraries write three exponent digits. Leading zeros go only while more than two
        // digits remain, so "E+020" and "E+20" end up the same.
        while (exponent.size() > 2 && exponent[0] == '0')
            exponent.erase(0, 1);
        return Widen(mantissa + "E" + sign + exponent);
    }
    // Places after the point that make 15 significant digits.
    const int decimals = std::max(0, 14 - static_cast<int>(std::floor(std::log10(magnitude))));
    std::string whole, fraction;
    // For 1234.5 the logarithm rounds down to 3, leaving 11 places; the fraction "50000000000" is
    // trimmed and the text is "1234.5".
    DecimalDigits(value, decimals, whole, fraction);
    std::string text = (value < 0 ? "-" : "") + (whole.empty() ? std::string("0") : whole);
    if (!fraction.empty())
        text = TrimZeros(text + "." + fraction);
    if (text == "-0")
        text = "0";
    return Widen(text);
}

// One serial seen two ways: calendar and clock fields, and running totals for the elapsed codes
// such as "[h]". The weekday is 0 for Sunday and indexes kDays directly, while the month starts at
// 1 and needs one taken off for kMonths.
struct CivilTime {
    int year = 1900, month = 1, day = 0, hour = 0, minute = 0, second = 0, milli = 0, weekday = 0;
    double totalHours = 0, totalMinutes = 0, totalSeconds = 0;
};

// Days since 1970-01-01 to a calendar date.
void CivilFromDays(long long z, int& y, int& m, int& d)
{
    // Moves the origin from 1970-01-01 to 1 March of year 0. With years that start in March the
    // leap day comes last, so it does not shift the months before it.
    z += 719468;
    // Rounds down for negative days too, which keeps the day within its 400-year cycle between 0
    // and 146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long year = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five of them span 153 days. Tracing day 0: era 4, doe
    // 135080, yoe 369, doy 306, mp 10, which is 1 January. January and February belong to the next
    // calendar year, so 1969 becomes 1970.
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(year + (m <= 2 ? 1 : 0));
}

CivilTime SerialToCivil(double serial, bool date1904, bool keepMillis)
{
    CivilTime t;
    const double unit = keepMillis ? 86400000.0 : 86400.0;
    // The serial is rounded to whole seconds or milliseconds before it is split, so the carry
    // reaches every field: a time a hair below noon shows as 12:00:00 and not 11:59:59, and one
    // just before midnight moves to the next day. Serial 1.5 gives 129600 seconds, which is day 1
    // and hour 12.
    const long long ticks = std::llround(serial * unit);
    long long days = ticks / static_cast<long long>(unit);
    long long rest = ticks % static_cast<long long>(unit);
    long long ms = keepMillis ? rest : rest * 1000;
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.milli = static_cast<int>(ms % 1000);
    // The totals come from the rounded ticks, not from the raw serial, so elapsed hours agree with
    // the minutes and seconds shown beside them.
    t.totalSeconds = static_cast<double>(ticks) / unit * 86400.0;
    t.totalMinutes = t.totalSeconds / 60;
    t.totalHours = t.totalSeconds / 3600;
    // Day 0 of 1900 shows as "1900-01-00", and day 60 is the 29th of February 1900 that the
    // 1900 system counts although it never was.
    if (date1904) {
        CivilFromDays(days - 24107, t.year, t.month, t.day); // 1904-01-01 is day -24107 of 1970
        // Day 0 of this system, 1904-01-01, is a Friday, hence the 5. The second modulo keeps the
        // index from 0 to 6 even if the day is negative.
        t.weekday = static_cast<int>(((days + 5) % 7 + 7) % 7);
        return t;
    }
    // Day 1 counts as Sunday here. The count runs on through the invented day 60, so it meets the
    // real calendar from day 61, Thursday 1 March 1900.
    t.weekday = static_cast<int>(((days + 6) % 7 + 7) % 7);
    if (days == 0) {
        t.year = 1900, t.month = 1, t.day = 0;
    } else if (days == 60) {
        t.year = 1900, t.month = 2, t.day = 29;
    } else {
        // Below day 60 the invented day has not been counted yet, so one day is added: day 1 gives
        // -25567, which is 1900-01-01. Day 61 needs no correction and gives -25508, which is
        // 1900-03-01.
        CivilFromDays(days - 25569 + (days < 60 ? 1 : 0), t.year, t.month, t.day);
    }
    return t;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The first date letter outside quotes, escapes and brackets settles it, so a quoted word such as
// "days" after a placeholder leaves the code a number. The letter 'e' is not tested, because
// "0.00E+00" would then pass for a date.
bool IsDateCode(const std::u16string& code)
{
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        if (c == u'"') {
            const size_t end = code.find(u'"', i + 1);
            if (end == std::u16string::npos)
                return false;
            i = end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const size_t end = code.find(u']', i);
            if (end == std::u16string::npos)
                return false;
            const std::u16string inside = code.substr(i + 1, end - i - 1);
            // Only one letter repeated makes an elapsed code, such as "[h]" or "[mm]". "[Magenta]"
            // starts with an m too, but its other letters differ and it is skipped.
            if (!inside.empty() &&
                (IsLetter(inside[0], 'h') || IsLetter(inside[0], 'm') || IsLetter(inside[0], 's')) &&
                inside.find_first_not_of(inside[0]) == std::u16string::npos)
                return true;
            i = end;
        } else if (IsLetter(c, 'y') || IsLetter(c, 'd') || IsLetter(c, 'h') || IsLetter(c, 's') ||
                   IsLetter(c, 'm')) {
            return true;
        }
    }
    return false;
}

// The width is a minimum: 7 at width 2 gives "07", while 123 stays "123". Elapsed hours need this,
// as they may outgrow their placeholders.
std::u16string Pad(long long value, size_t width)
{
    std::u16string digits = Widen(std::to_string(value));
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), u'0');
    return digits;
}

// Reads a literal element of a format at i (quote, escape, fill, space or bracket); true when
// there was one, with its text appended.
bool Literal(const std::u16string& code, size_t& i, std::u16string& out)
{
    // On true, i rests on the last character of the element, or at the end after an unclosed
    // quote, and the caller's loop steps past it. On false neither i nor the text has changed, and
    // the caller deals with the character itself.
    const char16_t c = code[i];
    if (c == u'"') {
        const size_t end = code.find(u'"', i + 1);
        const size_t stop = end == std::u16string::npos ? code.size() : end;
        out.append(code, i + 1, stop - i - 1);
        i = stop;
        return true;
    }
    if (c == u'\\') {
        if (i + 1 < code.size())
            out.push_back(code[++i]);
        return true;
    }
    if (c == u'_') {
        // The format asks for a gap as wide as the next character. Plain text has no widths, so
        // that character is skipped and a single space stands for it.
        if (i + 1 < code.size())
            ++i;
        out.push_back(u' ');
        return true;
    }
    if (c == u'*') {
        // A fill repeats the next character to the width of the column, which is not known here,
        // so both characters vanish.
        if (i + 1 < code.size())
            ++i;
        return true;
    }
    if (c == u'[') {
        const size_t end = code.find(u']', i);
        const size_t stop = end == std::u16string::npos ? code.size() - 1 : end;
        const std::u16string inside = code.substr(i + 1, stop - i - 1);
        // A currency and locale tag shows its symbol; colours and locales alone show nothing.
        if (inside.size() > 1 && inside[0] == u'$') {
            // "[$¥-804]" appends the text between the dollar and the dash, "¥". In "[$-804]" the
            // dash comes straight after the dollar, the length is 0 and nothing is added.
            const size_t dash = inside.find(u'-');
            out.append(inside, 1, (dash == std::u16string::npos ? inside.size() : dash) - 1);
        }
        i = stop;
        return true;
    }
    return false;
}

std::u16string DateText(double value, const std::u16string& code, bool date1904)
{
    // Before the first day or after 9999-12-31 there is no date to show.
    constexpr double kLastSerial = 2958466;
    if (value < 0 || value >= kLastSerial)
        return u"########";
    // Decides the rounding in SerialToCivil. Without a fraction to show, 59.6 seconds round up
    // into the next minute; with one they stay at 59 and 600 milliseconds.
    bool millis = code.find(u"s.0") != std::u16string::npos || code.find(u"S.0") != std::u16string::npos;
    const CivilTime t = SerialToCivil(value, date1904, millis);
    // The marker is searched for in the whole code beforehand, because it often stands after the
    // hour it changes, as in "h:mm AM/PM".
    const bool twelveHour =
        code.find(u"AM/PM") != std::u16string::npos || code.find(u"am/pm") != std::u16string::npos ||
        code.find(u"A/P") != std::u16string::npos || code.find(u"上午/下午") != std::u16string::npos;
    // First pass: tokens, so that "m" after an hour or before a second reads as minutes.
    struct Token {
        // The second pass adds one more kind, n for minutes, which the first pass cannot tell from
        // a month.
        char16_t kind; // y m d h s a(am/pm) c(上午/下午) f(fraction) l(literal) H M S (elapsed)
        size_t count;
        std::u16string text;
    };
    std::vector<Token> tokens;
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        // Elapsed brackets have to be recognised before Literal is called, as that would swallow
        // them like a colour.
        if (c == u'[') {
            const size_t end = code.find(u']', i);
            const std::u16string inside =
                code.substr(i + 1, (end == std::u16string::npos ? code.size() : end) - i - 1);
            if (!inside.empty() && inside.find_first_not_of(inside[0]) == std::u16string::npos &&
                (IsLetter(inside[0], 'h') || IsLetter(inside[0], 'm') || IsLetter(inside[0], 's'))) {
                const char16_t kind = IsLetter(inside[0], 'h')   ? u'H'
                                      : IsLetter(inside[0], 'm') ? u'M'
                                                                 : u'S';
                tokens.push_back({kind, inside.size(), {}});
                i = end == std::u16string::npos ? code.size() : end;
                continue;
            }
        }
        // Tested ahead of the letter runs, or the "M" of the marker would read as a month. The
        // count records the spelling, 5 or 3, and later chooses between "AM" and "A". Near the end
        // of the code the comparison sees a shorter piece and fails.
        if (code.compare(i, 5, u"AM/PM") == 0 || code.compare(i, 5, u"am/pm") == 0) {
            tokens.push_back({u'a', 5, {}});
            i += 4;
            continue;
        }
        if (code.compare(i, 3, u"A/P") == 0 || code.compare(i, 3, u"a/p") == 0) {
            tokens.push_back({u'a', 3, {}});
            i += 2;
            continue;
        }
        if (code.compare(i, 5, u"上午/下午") == 0) {
            tokens.push_back({u'c', 5, {}});
            i += 4;
            continue;
        }
        std::u16string literal;
        if (Literal(code, i, literal)) {
            tokens.push_back({u'l', 0, literal});
            continue;
        }
        const char16_t lower = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        if (lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's' ||
            lower == u'e') {
            size_t n = 1;
            // Flipping bit 0x20 gives the other case of a letter, so "Mm" is one run of two. A run
            // of e counts as a four-letter year, whatever its length.
            while (i + n < code.size() &&
                   (code[i + n] == c || code[i + n] == static_cast<char16_t>(c ^ 0x20)))
                ++n;
            tokens.push_back({lower == u'e' ? u'y' : lower, lower == u'e' ? 4 : n, {}});
            i += n - 1;
            continue;
        }
        // A point with zeros is a fraction only directly after seconds; elsewhere the point is a
        // plain literal. "ss.00" yields a seconds token and a fraction of two places.
        if (c == u'.' && i + 1 < code.size() && code[i + 1] == u'0' && !tokens.empty() &&
            tokens.back().kind == u's') {
            size_t n = 0;
            while (i + 1 + n < code.size() && code[i + 1 + n] == u'0')
                ++n;
            tokens.push_back({u'f', n, {}});
            i += n;
            continue;
        }
        tokens.push_back({u'l', 0, std::u16string(1, c)});
    }
    // Minutes: an "m" right after an hour, or right before a second, ignoring literals between.
    for (size_t k = 0; k < tokens.size(); ++k) {
        // Three letters or more ask for a month name, so they cannot be minutes.
        if (tokens[k].kind != u'm' || tokens[k].count > 2)
            continue;
        bool minute = false;
        // In "yyyy/m/d h:mm" the first m has a year before it and a day after it and stays a
        // month; the second has an hour before it and becomes minutes. Only the nearest token that
        // is not a literal counts on each side. In "mm:ss" nothing comes before, and the seconds
        // after it decide.
        for (size_t b = k; b-- > 0;) {
            if (tokens[b].kind == u'l')
                continue;
            minute = tokens[b].kind == u'h' || tokens[b].kind == u'H';
            break;
        }
        for (size_t a = k + 1; !minute && a < tokens.size(); ++a) {
            if (tokens[a].kind == u'l')
                continue;
            minute = tokens[a].kind == u's' || tokens[a].kind == u'S';
            break;
        }
        if (minute)
            tokens[k].kind = u'n';
    }
    std::u16string out;
    for (const Token& tk : tokens) {
        switch (tk.kind) {
        case u'l':
            out += tk.text;
            break;
        case u'y':
            out += tk.count <= 2 ? Pad(t.year % 100, 2) : Pad(t.year, 4);
            break;
        case u'm':
            // For March, one to five letters give "3", "03", "Mar", "March" and "M"; longer runs
            // give the full name again.
            if (tk.count <= 2)
                out += Pad(t.month, tk.count);
            else if (tk.count == 3)
                out += Ascii(kMonths[t.month - 1]).substr(0, 3);
            else if (tk.count == 5)
                out += Ascii(kMonths[t.month - 1]).substr(0, 1);
            else
                out += Ascii(kMonths[t.month - 1]);
            break;
        case u'd':
            if (tk.count <= 2)
                out += Pad(t.day, tk.count);
            else if (tk.count == 3)
                out += Ascii(kDays[t.weekday]).substr(0, 3);
            else
                out += Ascii(kDays[t.weekday]);
            break;
        case u'h': {
            int hour = t.hour;
            if (twelveHour) {
                // On a twelve-hour clock 13 becomes 1, and both midnight and noon come out as 0
                // and are shown as 12.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += Pad(hour, std::min<size_t>(tk.count, 2));
            break;
        }
        case u'n':
            out += Pad(t.minute, std::min<size_t>(tk.count, 2));
            break;
        case u's':
            out += Pad(t.second, std::min<size_t>(tk.count, 2));
            break;
        case u'H':
            // Elapsed hours are not reduced to one day: serial 1.5 under "[h]:mm" shows "36:00".
            // The small addition keeps a quotient that lands just under a whole number from
            // dropping a unit.
            out += Pad(static_cast<long long>(std::floor(t.totalHours + 1e-9)), tk.count);
            break;
        case u'M':
            out += Pad(static_cast<long long>(std::floor(t.totalMinutes + 1e-9)), tk.count);
            break;
        case u'S':
            out += Pad(static_cast<long long>(std::floor(t.totalSeconds + 1e-9)), tk.count);
            break;
        case u'f': {
            // Padding to three digits first keeps the leading zeros in place: 45 milliseconds
            // become "045", and two places show ".04".
            const std::u16string ms = Pad(t.milli, 3);
            out += u"." + ms.substr(0, std::min<size_t>(tk.count, 3));
            break;
        }
        case u'a':
            out += tk.count == 5 ? (t.hour < 12 ? u"AM" : u"PM") : (t.hour < 12 ? u"A" : u"P");
            break;
        case u'c':
            out += t.hour < 12 ? u"上午" : u"下午";
            break;
        default:
            break;
        }
    }
    return out;
}

// A number section: literals around digit placeholders, a point, thousands and scaling commas,
// percent, an exponent or a fraction.
// A number section taken apart: its literals, its placeholders by part, and the flags that
// shape the number. Worked out once for a code that many cells show.
struct NumberLayout {
    // The prefix holds the literals before the first placeholder, or all of them when the section
    // has no placeholder.
    std::u16string prefix, suffix;
    // One character is kept per placeholder, so a pattern's length is its number of places:
    // "0.0##" gives "0" for the integer part and "0##" for the fraction.
    std::u16string intPattern, fracPattern, expPattern, numPattern, denPattern;
    bool seenDigit = false, seenPoint = false, seenExp = false, seenSlash = false, thousands = false;
    bool expPlus = false;
    // Counts, not flags: each percent sign multiplies by 100 and each scaling comma divides by
    // 1000.
    int percent = 0, scaling = 0;
    // Literals between integer placeholders ("000-0000") keep their place among the digits.
    std::vector<std::pair<size_t, std::u16string>> innerLiterals;
};

NumberLayout ParseNumberLayout(const std::u16string& code)
{
    NumberLayout layout;
    // These names refer to the fields of the result, so what the loop writes to them is already in
    // the layout that is returned.
    std::u16string& prefix = layout.prefix;
    std::u16string& suffix = layout.suffix;
    std::u16string& intPattern = layout.intPattern;
    std::u16string& fracPattern = layout.fracPattern;
    std::u16string& expPattern = layout.expPattern;
    std::u16string& numPattern = layout.numPattern;
    std::u16string& denPattern = layout.denPattern;
    bool& seenDigit = layout.seenDigit;
    bool& seenPoint = layout.seenPoint;
    bool& seenExp = layout.seenExp;
    bool& seenSlash = layout.seenSlash;
    bool& thousands = layout.thousands;
    bool& expPlus = layout.expPlus;
    int& percent = layout.percent;
    int& scaling = layout.scaling;
    auto& innerLiterals = layout.innerLiterals;
    // What a comma means depends on what follows it. A further integer placeholder makes it a
    // thousands separator, as in "#,##0"; anything else, or the end of the code, makes it a
    // division by 1000, as in "0.0,".
    int pendingCommas = 0;
    // Holds a literal met after an integer placeholder until its role is known: another
    // placeholder makes it an inner literal, while the end of the code makes it part of the
    // suffix.
    std::u16string betweenLiteral;
    bool hasText = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        std::u16string literal;
        // The digits 1 to 9 are placeholders only after a slash, where "# ?/16" names a fixed
        // denominator. Elsewhere they are literals.
        if (c == u'0' || c == u'#' || c == u'?' || (seenSlash && c >= u'1' && c <= u'9')) {
            if (pendingCommas > 0 && !seenPoint && !seenExp && !seenSlash)
                thousands = true;
            pendingCommas = 0;
            if (seenExp)
                expPattern.push_back(c);
            else if (seenSlash)
                denPattern.push_back(c);
            else if (seenPoint)
                fracPattern.push_back(c);
            else {
                // Stored with the number of placeholders already read: in "000-0000" the dash is
                // noted at 3. NumberText turns that into a distance from the right.
                if (!betweenLiteral.empty() && seenDigit)
                    innerLiterals.push_back({intPattern.size(), betweenLiteral});
                else if (!betweenLiteral.empty())
                    prefix += betweenLiteral;
                betweenLiteral.clear();
                intPattern.push_back(c);
            }
            seenDigit = true;
            continue;
        }
        if (c == u',' && seenDigit && !seenExp) {
            ++pendingCommas;
            continue;
        }
        if (pendingCommas > 0) {
            scaling += pendingCommas;
            pendingCommas = 0;
        }
        if (c == u'.' && !seenPoint && !seenExp && !seenSlash) {
            // A point counts as numeric content, so ".00" is laid out as a number although no
            // placeholder comes before it.
            seenPoint = true;
            seenDigit = true;
            continue;
        }
        // An E is an exponent only with a sign after it and something numeric before it; otherwise
        // it is shown as a letter. The sign is consumed here, so it does not become a literal.
        if ((c == u'E' || c == u'e') && i + 1 < code.size() && (code[i + 1] == u'+' || code[i + 1] == u'-') &&
            seenDigit) {
            seenExp = true;
            expPlus = code[i + 1] == u'+';
            ++i;
            continue;
        }
        if (c == u'/' && seenDigit && !seenPoint && !seenExp) {
            seenSlash = true;
            // "# ?/?": the placeholders after the last literal are the numerator, those before
            // it the whole part; with no literal there is no whole part.
            if (!innerLiterals.empty()) {
                // At the slash "# ?/?" has the integer pattern "#?" and a space noted at 1, which
                // splits it into the whole part "#" and the numerator "?". The space is dropped
                // from the list because NumberText writes its own between the whole part and the
                // fraction.
                const size_t split = innerLiterals.back().first;
                numPattern = intPattern.substr(split);
                intPattern.resize(split);
                innerLiterals.pop_back();
            } else {
                numPattern = intPattern;
                intPattern.clear();
            }
            betweenLiteral.clear();
            continue;
        }
        if (c == u'%') {
            // The sign both scales the value and appears in the text, so it goes on as a literal
            // after being counted.
            ++percent;
            literal = u"%";
        } else if (c == u'@') {
            hasText = true;
            continue;
        } else if (!Literal(code, i, literal)) {
            literal.assign(1, c);
        }
        if (seenDigit)
            (seenPoint || seenExp || seenSlash || !betweenLiteral.empty() ? suffix : betweenLiteral) +=
                literal;
        else
            prefix += literal;
    }
    if (pendingCommas > 0)
        scaling += pendingCommas;
    // A literal after the last integer placeholder with nothing numeric following it is a suffix.
    suffix = betweenLiteral + suffix;
    (void)hasText;
    return layout;
}

std::u16string NumberText(double value, const NumberLayout& layout, bool negativeSign)
{
    const std::u16string& prefix = layout.prefix;
    const std::u16string& suffix = layout.suffix;
    const std::u16string& intPattern = layout.intPattern;
    const std::u16string& fracPattern = layout.fracPattern;
    const std::u16string& expPattern = layout.expPattern;
    const std::u16string& denPattern = layout.denPattern;
    const bool seenDigit = layout.seenDigit, seenPoint = layout.seenPoint, seenExp = layout.seenExp;
    const bool seenSlash = layout.seenSlash, thousands = layout.thousands, expPlus = layout.expPlus;
    const int percent = layout.percent, scaling = layout.scaling;
    const auto& innerLiterals = layout.innerLiterals;

    // A section of literals alone shows them in place of the number.
    if (!seenDigit)
        return (negativeSign ? u"-" : u"") + prefix;

    // All the work is done on the magnitude. The sign comes in separately, since the section
    // chosen may carry its own mark for negatives, such as brackets.
    double v = std::fabs(value);
    for (int i = 0; i < percent; ++i)
        v *= 100;
    for (int i = 0; i < scaling; ++i)
        v /= 1000;
    // Percent signs can carry a huge number past the range of a double.
    if (!std::isfinite(v))
        return u"#NUM!";

    std::u16string body;
    // Every step below builds its text in one pass (from the right, then reversed): a format of
    // thousands of placeholders costs what its length does.
    auto layInteger = [&](const std::string& digits) {
        // Zeros set the least number of digits and question marks widen that with spaces. "0000"
        // shows 5 as "0005", and "?0" shows it as " 5". Extra digits are not cut, and an empty
        // whole part under "#" gives no text.
        const size_t zeros = static_cast<size_t>(std::count(intPattern.begin(), intPattern.end(), u'0'));
        const size_t spaces = static_cast<size_t>(std::count(intPattern.begin(), intPattern.end(), u'?'));
        std::u16string out;
        const size_t zeroPad = digits.size() < zeros ? zeros - digits.size() : 0;
        const size_t laid = digits.size() + zeroPad;
        if (spaces > 0 && laid < zeros + spaces)
            out.append(zeros + spaces - laid, u' ');
        out.append(zeroPad, u'0');
        out += Widen(digits);
        if (thousands) {
            std::u16string grouped;
            grouped.reserve(out.size() + out.size() / 3);
            int n = 0;
            // Walks from the right and adds a comma after each third digit if another digit
            // follows on the left, so 1234567 becomes "1,234,567". The check on the left neighbour
            // keeps a comma from landing next to padding spaces.
            for (size_t k = out.size(); k-- > 0;) {
                grouped.push_back(out[k]);
                if (out[k] >= u'0' && out[k] <= u'9' && ++n % 3 == 0 && k > 0 && out[k - 1] >= u'0' &&
                    out[k - 1] <= u'9')
                    grouped.push_back(u',');
            }
            std::reverse(grouped.begin(), grouped.end());
            out = std::move(grouped);
        }
        // Literals between placeholders: placed counting placeholders from the right.
        if (!innerLiterals.empty()) {
            std::u16string placed;
            placed.reserve(out.size());
            auto literal = innerLiterals.rbegin();
            // Under "000-0000" the dash lies 7 - 3 = 4 places from the right, so 5551234 becomes
            // "555-1234". Literals are tested before the end of the digits is, so one at the very
            // left is still placed; those further out than the text reaches are left out. Each
            // goes in backwards because the whole string is reversed afterwards.
            for (size_t k = out.size(), counted = 0;; ++counted) {
                for (; literal != innerLiterals.rend() && intPattern.size() - literal->first == counted;
                     ++literal)
                    placed.append(literal->second.rbegin(), literal->second.rend());
                if (k == 0)
                    break;
                placed.push_back(out[--k]);
            }
            std::reverse(placed.begin(), placed.end());
            out = std::move(placed);
        }
        return out;
    };
    auto layFraction = [&](const std::string& digits) {
        std::u16string out;
        size_t last = digits.size();
        // Trailing zeros shown by '#' vanish; by '?' they become spaces.
        while (last > 0 && digits[last - 1] == '0' && fracPattern[last - 1] != u'0')
            --last;
        for (size_t k = 0; k < digits.size(); ++k) {
            if (k < last)
                out.push_back(static_cast<char16_t>(digits[k]));
            else if (fracPattern[k] == u'?')
                out.push_back(u' ');
        }
        return out;
    };

    bool negativeShown = negativeSign;
    if (seenExp) {
        const int intPlaces = std::max<int>(1, static_cast<int>(intPattern.size()));
        int exponent = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(v)));
        // With several placeholders and a '#' among them the exponent moves in steps of their
        // count. "##0.0E+0" shows 12345 as "12.3E+3": exponent 4 goes down to 3. Dividing as
        // doubles and rounding down also suits negatives, where -2 goes to -3 and 0.05 shows as
        // "50.0E-3".
        if (intPattern.size() > 1 && intPattern.find(u'#') != std::u16string::npos)
            exponent = static_cast<int>(std::floor(static_cast<double>(exponent) / intPlaces)) * intPlaces;
        else
            exponent -= intPlaces - 1;
        double mantissa = v == 0 ? 0 : v / std::pow(10.0, exponent);
        // A power of ten that underflows to zero makes the quotient infinite, and DecimalDigits
        // cannot read digits from that.
        if (!std::isfinite(mantissa))
            mantissa = 0;
        std::string whole, fraction;
        DecimalDigits(mantissa, static_cast<int>(fracPattern.size()), whole, fraction);
        // Rounding may add a digit: 9.999 under "0.00E+00" comes out as "10.00". The exponent then
        // goes up by one and the digits are taken again from the original value, giving
        // "1.00E+01".
        if (whole.size() > static_cast<size_t>(intPlaces) && v != 0) {
            exponent += 1;
            DecimalDigits(v / std::pow(10.0, exponent), static_cast<int>(fracPattern.size()), whole,
                          fraction);
        }
        body = layInteger(whole);
        if (seenPoint)
            body += u"." + layFraction(fraction);
        // The exponent is padded to its placeholders. A minus is shown whenever it is negative, a
        // plus only when the code was written with "E+".
        const std::u16string expDigits = Pad(std::abs(exponent), expPattern.size());
        body += exponent < 0 ? u"E-" : (expPlus ? u"E+" : u"E");
        body += expDigits;
    } else if (seenSlash) {
        // A denominator of placeholders is searched up to its digits (four at most); one of
        // digits is fixed.
        const bool fixedDen = denPattern.find_first_not_of(u"#?0") != std::u16string::npos;
        int maxDen = 0;
        if (fixedDen) {
            // The bound on the running value stops the denominator before it can overflow an int,
            // however many digits the code holds.
            for (char16_t d : denPattern)
                if (d >= u'0' && d <= u'9' && maxDen < 100000)
                    maxDen = maxDen * 10 + (d - u'0');
        } else {
            // One placeholder allows denominators up to 9, two up to 99, and four or more up to
            // 9999, which also limits the search below.
            for (size_t k = 0; k < std::min<size_t>(denPattern.size(), 4); ++k)
                maxDen = maxDen * 10 + 9;
        }
        double whole = intPattern.empty() ? 0 : std::floor(v);
        double frac = v - whole;
        int bestNum = 0, bestDen = 1;
        if (fixedDen) {
            bestDen = std::max(1, maxDen);
            bestNum = static_cast<int>(std::llround(frac * bestDen));
        } else {
            // Starts above any error the first denominator can give, so a fraction is found in
            // each case. A later one must be better by a clear margin, which keeps the smallest:
            // for 0.5 it takes 1/2, and 2/4 with the same error does not replace it. A fixed
            // denominator is not reduced, so "# ?/16" shows 8/16.
            double bestErr = 2;
            for (int d = 1; d <= std::max(1, maxDen); ++d) {
                const int n = static_cast<int>(std::llround(frac * d));
                const double err = std::fabs(frac - static_cast<double>(n) / d);
                if (err < bestErr - 1e-12) {
                    bestErr = err;
                    bestNum = n;
                    bestDen = d;
                }
            }
        }
        // A fraction that rounds to one is carried into the whole part: 2.99 under "# ?/?" finds
        // 1/1 and shows "3". Without a whole part there is nowhere to carry it.
        if (bestNum == bestDen && !intPattern.empty()) {
            whole += 1;
            bestNum = 0;
        }
        std::u16string wholeText;
        if (!intPattern.empty()) {
            std::string w, f;
            DecimalDigits(whole, 0, w, f);
            wholeText = layInteger(w);
        }
        // With no fraction left only the whole part is shown, and "0" if its pattern gave no text,
        // so that zero under "# ?/?" is not blank. Otherwise the space is written only after a
        // whole part: "2 1/2", but "1/2".
        if (bestNum == 0 && !intPattern.empty()) {
            body = wholeText.empty() ? u"0" : wholeText;
        } else {
            body = wholeText + (wholeText.empty() ? u"" : u" ") + Widen(std::to_string(bestNum)) + u"/" +
                   Widen(std::to_string(bestDen));
        }
    } else {
        std::string whole, fraction;
        DecimalDigits(v, static_cast<int>(fracPattern.size()), whole, fraction);
        // A negative that rounds to zero loses its sign, so -0.001 under "0.00" shows "0.00" and
        // not "-0.00".
        if (whole.empty() && fraction.find_first_not_of('0') == std::string::npos)
            negativeShown = false;
        body = layInteger(whole);
        if (seenPoint)
            body += u"." + layFraction(fraction);
    }
    // The minus goes ahead of the prefix: -5 in a single section with a quoted "¥" before the 0
    // shows "-¥5".
    return (negativeShown ? u"-" : u"") + prefix + body + suffix;
}

} // namespace

namespace platform
{

std::u16string BuiltInFormatCode(int id)
{
    // Maps the numeric ids of formats to codes that the functions above can read. Several ids
    // share a code, and an id without a case, 0 among them, gives "General".
    switch (id) {
    case 1:
        return u"0";
    case 2:
        return u"0.00";
    case 3:
        return u"#,##0";
    case 4:
        return u"#,##0.00";
    case 5:
        // The negative section writes its own minus, escaped, after the currency sign.
        // FormatNumberText therefore passes such a section no sign, or it would appear twice.
        return u"\"¥\"#,##0;\"¥\"\\-#,##0";
    case 6:
        return u"\"¥\"#,##0;[Red]\"¥\"\\-#,##0";
    case 7:
        return u"\"¥\"#,##0.00;\"¥\"\\-#,##0.00";
    case 8:
        return u"\"¥\"#,##0.00;[Red]\"¥\"\\-#,##0.00";
    case 9:
        return u"0%";
    case 10:
        return u"0.00%";
    case 11:
        return u"0.00E+00";
    case 12:
        return u"# ?/?";
    case 13:
        // The escapes stand for plain question marks. Written directly, two of them before the
        // slash would form a trigraph, which older language standards replace with a backslash.
        return u"# ?\?/?\?";
    case 14:
        return u"yyyy/m/d";
    case 15:
        return u"d-mmm-yy";
    case 16:
        return u"d-mmm";
    case 17:
        return u"mmm-yy";
    case 18:
        return u"h:mm AM/PM";
    case 19:
        return u"h:mm:ss AM/PM";
    case 20:
        return u"h:mm";
    case 21:
        return u"h:mm:ss";
    case 22:
        return u"yyyy/m/d h:mm";
    case 27:
    case 36:
    case 50:
    case 52:
    case 57:
        return u"yyyy\"年\"m\"月\"";
    case 28:
    case 29:
    case 51:
    case 53:
    case 54:
    case 58:
        return u"m\"月\"d\"日\"";
    case 30:
        return u"m-d-yy";
    case 31:
        return u"yyyy\"年\"m\"月\"d\"日\"";
    case 32:
        return u"h\"时\"mm\"分\"";
    case 33:
        return u"h\"时\"mm\"分\"ss\"秒\"";
    case 34:
    case 55:
        return u"上午/下午h\"时\"mm\"分\"";
    case 35:
    case 56:
        return u"上午/下午h\"时\"mm\"分\"ss\"秒\"";
    case 37:
        return u"#,##0 ;(#,##0)";
    case 38:
        return u"#,##0 ;[Red](#,##0)";
    case 39:
        return u"#,##0.00;(#,##0.00)";
    case 40:
        return u"#,##0.00;[Red](#,##0.00)";
    case 41:
        // Four sections: positive, negative, zero and text. Here -1234 becomes " -1,234 ": the
        // underscore pair gives a space, the fill nothing, the escape a minus, and the last pair
        // another space.
        return u"_ * #,##0_ ;_ * \\-#,##0_ ;_ * \"-\"_ ;_ @_ ";
    case 42:
        return u"_ \"¥\"* #,##0_ ;_ \"¥\"* \\-#,##0_ ;_ \"¥\"* \"-\"_ ;_ @_ ";
    case 43:
        return u"_ * #,##0.00_ ;_ * \\-#,##0.00_ ;_ * \"-\"??_ ;_ @_ ";
    case 44:
        return u"_ \"¥\"* #,##0.00_ ;_ \"¥\"* \\-#,##0.00_ ;_ \"¥\"* \"-\"??_ ;_ @_ ";
    case 45:
        return u"mm:ss";
    case 46:
        return u"[h]:mm:ss";
    case 47:
        return u"mm:ss.0";
    case 48:
        return u"##0.0E+0";
    case 49:
        return u"@";
    default:
        return u"General";
    }
}

namespace
{

// A format's code taken apart once: its sections (the text section left out) and what each is.
// A sheet shows one format in thousands of cells, and a long code would otherwise be taken apart
// again for each of them.
struct ParsedFormat {
    struct Part {
        size_t general = std::u16string::npos; // where "General" starts, in any case
        bool date = false;
        NumberLayout number;
    };
    std::u16string code;
    std::vector<Section> sections;
    // Runs parallel to the sections, so the index of the chosen section also finds its part. The
    // number layout is filled in only for a section that is not empty, has no "General" and is not
    // a date.
    std::vector<Part> parts;
};

const ParsedFormat& ParseFormat(std::u16string_view code)
{
    // The last code of each thread: the workbook reader runs on the import's worker.
    thread_local ParsedFormat last;
    thread_local bool filled = false;
    // The reference returned stays good until this thread asks for a different code, which
    // overwrites the entry. A caller has to finish with it first, as FormatNumberText does.
    if (filled && last.code == code)
        return last;
    // Cleared while the entry is rebuilt: if an allocation below throws, the next call parses
    // again and does not take half-built data for a match.
    filled = false;
    last.code.assign(code);
    last.sections = SplitSections(code);
    if (last.sections.size() > 3)
        last.sections.resize(3);
    last.parts.assign(last.sections.size(), {});
    for (size_t k = 0; k < last.sections.size(); ++k) {
        const std::u16string& section = last.sections[k].code;
        ParsedFormat::Part& part = last.parts[k];
        // An uppercase copy for finding "General" in any case. It has the same length as the
        // section, so the position found is valid in the section itself.
        std::u16string bare;
        bare.reserve(section.size());
        for (char16_t c : section)
            bare.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
        part.general = bare.find(u"GENERAL");
        if (part.general == std::u16string::npos && !section.empty()) {
            part.date = IsDateCode(section);
            if (!part.date)
                part.number = ParseNumberLayout(section);
        }
    }
    filled = true;
    return last;
}

} // namespace

std::u16string FormatNumberText(double value, std::u16string_view code, bool date1904)
{
    // Infinity and not-a-number stop here, before any comparison or conversion to an integer.
    if (!std::isfinite(value))
        return u"#NUM!";
    const ParsedFormat& parsed = ParseFormat(code);
    // The text section never shows numbers.
    const std::vector<Section>& sections = parsed.sections;
    const Section* chosen = &sections[0];
    bool sign = value < 0;
    // Conditions take the place of the usual split by sign. With "[>=1000]0.0,;0" the value 2500
    // meets the first and shows "2.5", while 40 falls to the second and shows "40". A third
    // section takes what the first two leave; without a match the first serves again.
    if (sections[0].hasCondition || (sections.size() > 1 && sections[1].hasCondition)) {
        if (Satisfies(sections[0], value)) {
            chosen = &sections[0];
            sign = false;
        } else if (sections.size() > 1 && (!sections[1].hasCondition || Satisfies(sections[1], value))) {
            chosen = &sections[1];
            sign = sections[1].hasCondition ? false : false;
        } else if (sections.size() > 2) {
            chosen = &sections[2];
            sign = false;
        } else {
            chosen = &sections[0];
        }
        if (chosen == &sections[0] && !Satisfies(sections[0], value) && value < 0)
            sign = true;
    } else if (value < 0 && sections.size() > 1) {
        // A section written for negatives brings its own mark, so the minus is dropped: "0;(0)"
        // shows -5 as "(5)". With a single section the sign stays on.
        chosen = &sections[1];
        sign = false;
    } else if (value == 0 && sections.size() > 2) {
        chosen = &sections[2];
    }
    const std::u16string& section = chosen->code;
    const ParsedFormat::Part& part = parsed.parts[static_cast<size_t>(chosen - sections.data())];
    // An empty section hides the value: "0;;" shows positive numbers only.
    if (section.empty())
        return u"";
    if (part.general != std::u16string::npos) {
        const std::u16string general = GeneralText(sign ? -std::fabs(value) : std::fabs(value));
        const size_t at = part.general;
        // The text around "General" still follows the literal rules, so a quoted word before it
        // appears without its quotes and a colour vanishes. The second loop starts 7 characters
        // on, the length of the word.
        std::u16string before, after;
        for (size_t i = 0; i < at; ++i)
            if (!Literal(section, i, before))
                before.push_back(section[i]);
        for (size_t i = at + 7; i < section.size(); ++i)
            if (!Literal(section, i, after))
                after.push_back(section[i]);
        return before + general + after;
    }
    if (part.date)
        return DateText(value, section, date1904);
    return NumberText(value, part.number, sign);
}

// The text before the cap on what a cell holds.
static std::u16string ShownText(const WorkbookCell& cell, const WorkbookModel& model)
{
    switch (cell.kind) {
    case WorkbookCell::Blank:
        return {};
    case WorkbookCell::Bool:
        return cell.number != 0 ? u"TRUE" : u"FALSE";
    case WorkbookCell::Error:
        // The number of an error cell is its error code. Codes without a case are shown as "#N/A".
        switch (static_cast<int>(cell.number)) {
        case 0x00:
            return u"#NULL!";
        case 0x07:
            return u"#DIV/0!";
        case 0x0F:
            return u"#VALUE!";
        case 0x17:
            return u"#REF!";
        case 0x1D:
            return u"#NAME?";
        case 0x24:
            return u"#NUM!";
        default:
            return u"#N/A";
        }
    case WorkbookCell::Text: {
        // A text cell shows through the format's text section when it has one with "@".
        const std::vector<Section> sections = SplitSections(model.FormatCode(cell.xf));
        // The fourth section is the one for text, and with fewer the first is used. ParseFormat
        // keeps only three, so the code is split again here. A first section such as "0.00" holds
        // no "@", and the text is then shown as it stands.
        const std::u16string& code = sections.size() >= 4 ? sections[3].code : sections[0].code;
        const std::u16string& text = model.TextOf(cell);
        if (code.find(u'@') == std::u16string::npos)
            return text;
        std::u16string out;
        // Each "@" can add the whole text again, so the loop stops once the limit is passed
        // instead of building a huge string. The result may still run over, and WorkbookCellText
        // cuts it.
        for (size_t i = 0; i < code.size() && out.size() <= WorkbookLimits::kMaxCellText; ++i) {
            if (code[i] == u'@')
                out += text;
            else if (!Literal(code, i, out))
                out.push_back(code[i]);
        }
        return out;
    }
    case WorkbookCell::Number:
        return FormatNumberText(cell.number, model.FormatCode(cell.xf), model.date1904);
    }
    return {};
}

std::u16string WorkbookCellText(const WorkbookCell& cell, const WorkbookModel& model)
{
    // No cell shows more than it can hold, however long its format makes it.
    std::u16string text = ShownText(cell, model);
    if (text.size() > WorkbookLimits::kMaxCellText)
        text.resize(WorkbookLimits::kMaxCellText);
    return text;
}

} // namespace platform
