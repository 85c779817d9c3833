#include "src/http/headers/HTTPDate.h"

#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace
{

constexpr const char* kLongDays[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
constexpr const char* kShortDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Collects bytes up to one of stops; false when the text ends first.
bool ReadDateWord(const char* text, int length, int& pos, const char* stops, std::string& word)
{
    word.clear();
    while (pos < length && std::strchr(stops, text[pos]) == nullptr && text[pos] != '\0')
        word.push_back(text[pos++]);
    return pos < length;
}

int MonthIndex(const std::string& word)
{
    for (int m = 0; m < 12; ++m) {
        if (strcasecmp(word.c_str(), kMonths[m]) == 0)
            return m;
    }
    return -1;
}

// Up to maxDigits bytes of a decimal number; empty means 0. Saturates well inside int range.
int DateNumber(const std::string& word)
{
    long value = 0;
    for (const char c : word) {
        if (!IsDigitChar(c))
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000)
            return 1000000;
    }
    return static_cast<int>(value);
}

// Reads one or two bytes ended by 'end'; false when it is not found there.
bool ReadTimeField(const char* text, int length, int& pos, char end, int& value)
{
    std::string digits;
    while (pos < length && text[pos] != end && digits.size() < 2)
        digits.push_back(text[pos++]);
    if (pos >= length || text[pos] != end)
        return false;
    ++pos;
    value = DateNumber(digits);
    return true;
}

} // namespace

CHTTPDate& CHTTPDate::operator=(const CHTTPDate& other)
{
    if (&other != this) {
        Clear();
        m_form = other.m_form;
        m_year = other.m_year;
        m_month = other.m_month;
        m_day = other.m_day;
        m_hour = other.m_hour;
        m_minute = other.m_minute;
        m_second = other.m_second;
        m_weekday = other.m_weekday;
    }
    return *this;
}

int CHTTPDate::Parse(const char* text, int length)
{
    int pos = 0;
    std::string word;
    if (!ReadDateWord(text, length, pos, ", \t\r\n;", word))
        return -1;
    for (int k = 0; k < 7; ++k) {
        if (strcasecmp(word.c_str(), kLongDays[k]) == 0) {
            m_weekday = static_cast<int16_t>(k);
            m_form = 2;
        } else if (strcasecmp(word.c_str(), kShortDays[k]) == 0) {
            m_weekday = static_cast<int16_t>(k);
            m_form = 1;
        }
    }
    if (pos < length && text[pos] == ',')
        ++pos;
    pos += SkipLws(text + pos, length - pos);
    if (!ReadDateWord(text, length, pos, " \t\r\n-;", word))
        return -1;
    const int month = MonthIndex(word);
    if (month >= 0) {
        m_month = static_cast<int16_t>(month);
        m_form = 3;
    } else if (m_form != 3) {
        const int day = DateNumber(word);
        if (day < 1)
            return -1;
        m_day = static_cast<int16_t>(day);
    }
    pos += SkipLws(text + pos, length - pos);
    if (pos < length && text[pos] == '-') {
        m_form = 2;
        ++pos;
        pos += SkipLws(text + pos, length - pos);
    }
    if (!ReadDateWord(text, length, pos, " \t\r\n-;", word))
        return -1;
    if (m_form == 3) {
        const int day = DateNumber(word);
        if (day < 1)
            return -1;
        m_day = static_cast<int16_t>(day);
    } else if (MonthIndex(word) >= 0) {
        m_month = static_cast<int16_t>(MonthIndex(word));
    }
    pos += SkipLws(text + pos, length - pos);
    if (pos < length && text[pos] == '-') {
        ++pos;
        pos += SkipLws(text + pos, length - pos);
    }
    if (m_form != 3) {
        if (!ReadDateWord(text, length, pos, " \t\r\n;", word))
            return -1;
        const int year = DateNumber(word);
        if (year < 1)
            return -1;
        m_year = year;
    }
    pos += SkipLws(text + pos, length - pos);
    int hour = 0;
    int minute = 0;
    if (!ReadTimeField(text, length, pos, ':', hour) || !ReadTimeField(text, length, pos, ':', minute))
        return -1;
    int second = 0;
    if (!ReadTimeField(text, length, pos, ' ', second))
        return -1;
    m_hour = static_cast<int16_t>(hour);
    m_minute = static_cast<int16_t>(minute);
    m_second = static_cast<int16_t>(second);
    pos += SkipLws(text + pos, length - pos);
    if (m_form == 3) {
        if (!ReadDateWord(text, length, pos, " \t\r\n;", word))
            return -1;
        const int year = DateNumber(word);
        if (year < 1)
            return -1;
        m_year = year;
        return pos;
    }
    pos += SkipLws(text + pos, length - pos);
    // The zone: three bytes, neither checked nor kept.
    if (length - pos < 3)
        return -1;
    return pos + 3;
}

std::string CHTTPDate::ToString() const
{
    return "Date: " + GetValue();
}

std::string CHTTPDate::GetValue() const
{
    const int day = m_weekday >= 0 && m_weekday < 7 ? m_weekday : 0;
    const int month = m_month >= 0 && m_month < 12 ? m_month : 0;
    char buffer[96];
    switch (m_form) {
    case 1:
        std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kShortDays[day], m_day,
                      kMonths[month], m_year, m_hour, m_minute, m_second);
        break;
    case 2:
        std::snprintf(buffer, sizeof buffer, "%s, %02d-%s-%02d %02d:%02d:%02d GMT", kLongDays[day], m_day,
                      kMonths[month], m_year % 100, m_hour, m_minute, m_second);
        break;
    case 3:
        // The asctime layout, so that the text reads back.
        std::snprintf(buffer, sizeof buffer, "%s %s %2d %02d:%02d:%02d %04d", kShortDays[day], kMonths[month],
                      m_day, m_hour, m_minute, m_second, m_year);
        break;
    default:
        return {};
    }
    return buffer;
}

void CHTTPDate::Clear()
{
    m_year = 0;
    m_month = m_day = m_hour = m_minute = m_second = m_weekday = 0;
    m_form = 0;
    CHTTPHeader::Clear();
}
