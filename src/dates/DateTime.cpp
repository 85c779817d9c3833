#include "src/dates/DateTime.h"

#include <cstdio>

#include "platform/base/CString.h"
#include "platform/system/SysTime.h"

namespace
{

constexpr time_t kSecondsPerDay = 86400;
constexpr time_t kSecondsPerHour = 3600;
// 3000-12-31 23:59:59 UTC: the last moment the local conversions accept.
constexpr time_t kLastCalendarTime = 32535215999;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 3000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsDateSeparator(char c)
{
    return c == '-' || c == '/';
}

// A cursor over a text that is not necessarily terminated.
class DateScanner
{
  public:
    explicit DateScanner(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    void Skip() { ++m_pos; }
    size_t Position() const { return m_pos; }
    // Reads at most maxDigits digits into value; returns how many were read.
    int ReadDigits(int maxDigits, int* value)
    {
        int count = 0;
        int result = 0;
        while (count < maxDigits && IsDigit(Peek())) {
            result = result * 10 + (Peek() - '0');
            ++count;
            Skip();
        }
        *value = result;
        return count;
    }

  private:
    std::string_view m_text;
    size_t m_pos = 0;
};

struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int count = 0; // how many of the three were read
};

enum class DateRead { Ok, Malformed };

// Year of one to four digits, '-' or '/', month of one or two digits, '-' or '/', day of up to
// three digits. Each field is stored in out as soon as it is read, so a caller sees the fields
// read before a failure.
DateRead ReadDatePart(DateScanner& scan, DateFields* out)
{
    int value = 0;
    if (scan.ReadDigits(4, &value) == 0 || !IsDateSeparator(scan.Peek()))
        return DateRead::Malformed;
    out->year = value;
    out->count = 1;
    scan.Skip();
    if (scan.ReadDigits(2, &value) == 0 || !IsDateSeparator(scan.Peek()))
        return DateRead::Malformed;
    out->month = value;
    out->count = 2;
    scan.Skip();
    if (scan.ReadDigits(3, &value) == 0)
        return DateRead::Malformed;
    out->day = value;
    out->count = 3;
    return DateRead::Ok;
}

bool IsValidDay(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsValidTimeOfDay(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

struct tm MakeRecord(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    struct tm record = {};
    record.tm_year = year - 1900;
    record.tm_mon = month - 1;
    record.tm_mday = day;
    record.tm_hour = hour;
    record.tm_min = minute;
    record.tm_sec = second;
    record.tm_isdst = -1; // let the zone decide, so no day starts at 01:00 in summer time
    return record;
}

// The local inverse with 0 as the failure value, as the date readers report it.
time_t LocalTimeOrZero(struct tm record)
{
    time_t t = MakeLocalTime(&record);
    return t < 0 ? 0 : t;
}

std::string FormatDateFields(int year, int month, int day)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::string FormatCompactMoment(const struct tm& r)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", r.tm_year + 1900, r.tm_mon + 1,
                  r.tm_mday, r.tm_hour, r.tm_min, r.tm_sec);
    return buffer;
}

std::string FormatCompactDay(const struct tm& r)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", r.tm_year + 1900, r.tm_mon + 1, r.tm_mday);
    return buffer;
}

struct tm LocalNow()
{
    struct tm record;
    GetLocalTm(GetWallClockTime(), &record);
    return record;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
INT64 DaysFromCivil(INT64 year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const INT64 era = (year >= 0 ? year : year - 399) / 400;
    const INT64 yearOfEra = year - era * 400;
    const INT64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const INT64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Brings a month number outside 1-12 into range, moving the year.
void NormalizeMonth(int* year, int* month)
{
    int zeroBased = *month - 1;
    int carry = zeroBased >= 0 ? zeroBased / 12 : -((11 - zeroBased) / 12);
    *year += carry;
    *month = zeroBased - carry * 12 + 1;
}

void StoreDateFields(const DateFields& date, struct tm* record)
{
    if (date.count >= 1)
        record->tm_year = date.year - 1900;
    if (date.count >= 2)
        record->tm_mon = date.month - 1;
    if (date.count >= 3)
        record->tm_mday = date.day;
}

enum class MomentRead { Complete, StoppedInHourOrMinute, StoppedInSecond, Malformed };

// Date, one blank, then hour, minute and second each up to ':' or the end. The record receives
// every field as it is read.
MomentRead ReadMoment(std::string_view text, struct tm* record)
{
    DateScanner scan(text);
    DateFields date;
    DateRead dateRead = ReadDatePart(scan, &date);
    StoreDateFields(date, record);
    if (dateRead != DateRead::Ok)
        return MomentRead::Malformed;
    if (!scan.AtEnd()) {
        if (scan.Peek() != ' ')
            return MomentRead::Malformed;
        scan.Skip();
    }
    int* fields[] = {&record->tm_hour, &record->tm_min, &record->tm_sec};
    for (int i = 0; i < 3 && !scan.AtEnd(); ++i) {
        int value = 0;
        scan.ReadDigits(3, &value);
        *fields[i] = value;
        if (scan.AtEnd())
            break;
        if (scan.Peek() != ':')
            return i < 2 ? MomentRead::StoppedInHourOrMinute : MomentRead::StoppedInSecond;
        scan.Skip();
    }
    return scan.AtEnd() ? MomentRead::Complete : MomentRead::StoppedInSecond;
}

bool IsValidRecord(const struct tm& r)
{
    return IsValidDay(r.tm_year + 1900, r.tm_mon + 1, r.tm_mday) &&
           IsValidTimeOfDay(r.tm_hour, r.tm_min, r.tm_sec);
}

} // namespace

time_t MakeLocalTime(struct tm* record)
{
    time_t t = std::mktime(record);
    if (t < 0 || record->tm_year + 1900 < kFirstYear || record->tm_year + 1900 > kLastYear)
        return -1;
    return t;
}

struct tm* GetLocalTm(time_t t, struct tm* out)
{
    *out = {};
    if (t < 0 || t > kLastCalendarTime || localtime_r(&t, out) == nullptr)
        *out = {};
    return out;
}

std::string FormatTm(const struct tm& r)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", r.tm_year + 1900, r.tm_mon + 1,
                  r.tm_mday, r.tm_hour, r.tm_min, r.tm_sec);
    return buffer;
}

std::string FormatTime(time_t t)
{
    struct tm record;
    return FormatTm(*GetLocalTm(t, &record));
}

std::string FormatDate(time_t t)
{
    struct tm record;
    GetLocalTm(t, &record);
    return FormatDateFields(record.tm_year + 1900, record.tm_mon + 1, record.tm_mday);
}

std::string FormatCompactDate(time_t t)
{
    struct tm record;
    return FormatCompactDay(*GetLocalTm(t, &record));
}

void GetNowText(char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%s", FormatTime(GetWallClockTime()).c_str());
}

void GetNowUtcText(char* buffer, size_t size)
{
    time_t now = GetWallClockTime();
    struct tm record = {};
    if (gmtime_r(&now, &record) == nullptr)
        record = {};
    std::snprintf(buffer, size, "%s", FormatTm(record).c_str());
}

std::string GetNowString()
{
    return FormatTime(GetWallClockTime());
}

std::string GetTodayString()
{
    return FormatDate(GetWallClockTime());
}

std::string GetSystemClockText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%-2d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return buffer;
}

int GetCurrentDay()
{
    return LocalNow().tm_mday;
}

int GetCurrentMonth()
{
    return LocalNow().tm_mon + 1;
}

int GetCurrentYear()
{
    return LocalNow().tm_year + 1900;
}

INT64 GetNowMillis()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    struct tm record = MakeRecord(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    return static_cast<INT64>(MakeLocalTime(&record)) * 1000 + now.wMilliseconds;
}

INT64 GetNowSeconds()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    struct tm record = MakeRecord(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    return MakeLocalTime(&record);
}

std::string GetDateAfterDays(int days)
{
    return FormatDate(GetWallClockTime() + static_cast<time_t>(days) * kSecondsPerDay);
}

std::string GetDateTimeAfter(int hours, int seconds)
{
    return FormatTime(GetWallClockTime() + static_cast<time_t>(hours) * kSecondsPerHour + seconds);
}

std::string GetCompactDateTimeAfterHours(int hours)
{
    struct tm record;
    time_t t = GetWallClockTime() + static_cast<time_t>(hours) * kSecondsPerHour;
    return FormatCompactMoment(*GetLocalTm(t, &record));
}

std::string GetCompactDateAfterDays(int days)
{
    return FormatCompactDate(GetWallClockTime() + static_cast<time_t>(days) * kSecondsPerDay);
}

std::string AddDaysToDate(std::string_view text, int days)
{
    time_t t = ParseDateText(std::string(text));
    if (t == 0)
        return {};
    // Steps by calendar days: across a daylight-saving change a day is not 86,400 seconds.
    struct tm record = {};
    GetLocalTm(t, &record);
    record.tm_mday += days;
    record.tm_hour = 12;
    record.tm_isdst = -1;
    const time_t later = MakeLocalTime(&record);
    return later == -1 ? std::string() : FormatDate(later);
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 30;
    }
}

int DaysInMonthTable(int year, int month)
{
    static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return DaysInMonth(year, month);
    return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

std::string FirstDayOfYear()
{
    return FormatDateFields(GetCurrentYear(), 1, 1);
}

std::string LastDayOfYear()
{
    return FormatDateFields(GetCurrentYear(), 12, 31);
}

std::string FirstDayOfMonth(const struct tm& r)
{
    return FormatDateFields(r.tm_year + 1900, r.tm_mon + 1, 1);
}

std::string LastDayOfMonth(const struct tm& r)
{
    int year = r.tm_year + 1900;
    int month = r.tm_mon + 1;
    return FormatDateFields(year, month, DaysInMonth(year, month));
}

std::string FirstDayOfMonthOf(int year, int month)
{
    return FormatDateFields(year, month, 1);
}

std::string LastDayOfMonthOf(int year, int month)
{
    NormalizeMonth(&year, &month);
    return FormatDateFields(year, month, DaysInMonth(year, month));
}

std::string FirstDayOfPreviousMonth(const struct tm& r)
{
    int year = r.tm_year + 1900;
    int month = r.tm_mon; // one before the record's 1-based month
    NormalizeMonth(&year, &month);
    return FormatDateFields(year, month, 1);
}

std::string EndOfWeek(const struct tm& r)
{
    struct tm record = r;
    record.tm_mday += (13 - record.tm_wday) % 7;
    record.tm_isdst = -1;
    if (MakeLocalTime(&record) < 0)
        return {};
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &record);
    return buffer;
}

int WeekdayOfFirstOfMonth(int year, int month)
{
    NormalizeMonth(&year, &month);
    INT64 days = DaysFromCivil(year, month, 1);
    INT64 weekday = (days + 4) % 7; // 1970-01-01 was a Thursday
    return static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
}

time_t ParseDateText(const char* text)
{
    return text == nullptr ? 0 : ParseDateText(std::string(text));
}

time_t ParseDateText(const CString& text)
{
    return ParseDateText(text.str());
}

time_t ParseDateText(const std::string& text)
{
    DateScanner scan(text);
    DateFields date;
    if (ReadDatePart(scan, &date) != DateRead::Ok)
        return 0;
    if (!scan.AtEnd() && scan.Peek() != ' ')
        return 0;
    if (!IsValidDay(date.year, date.month, date.day))
        return 0;
    return LocalTimeOrZero(MakeRecord(date.year, date.month, date.day));
}

time_t ParseDateParts(std::string_view text)
{
    DateScanner scan(text);
    DateFields date;
    if (ReadDatePart(scan, &date) != DateRead::Ok)
        return 0;
    if (date.year <= 1900 || !IsValidDay(date.year, date.month, date.day))
        return 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!scan.AtEnd()) {
        if (scan.Peek() != ' ')
            return 0;
        scan.Skip();
    }
    if (!scan.AtEnd()) {
        if (scan.ReadDigits(3, &hour) == 0 || scan.Peek() != ':')
            return 0;
        scan.Skip();
        if (scan.ReadDigits(3, &minute) == 0)
            return 0;
        if (scan.Peek() == ':') {
            scan.Skip();
            scan.ReadDigits(3, &second);
            if (!scan.AtEnd() && scan.Peek() != ' ')
                return 0;
        } else if (!scan.AtEnd()) {
            return 0;
        }
    }
    if (!IsValidTimeOfDay(hour, minute, second))
        return 0;
    return LocalTimeOrZero(MakeRecord(date.year, date.month, date.day, hour, minute, second));
}

int ParseDateTimeParts(std::string_view text, struct tm* record)
{
    MomentRead read = ReadMoment(text, record);
    if (read == MomentRead::Malformed || !IsValidRecord(*record))
        return -1;
    if (read != MomentRead::Complete)
        return 0; // the fields read so far stay as they are, unnormalised
    struct tm normalized = *record;
    normalized.tm_isdst = -1;
    time_t t = MakeLocalTime(&normalized);
    if (t < 0)
        return -1;
    GetLocalTm(t, record);
    return 0;
}

time_t StringToTime(std::string_view text)
{
    struct tm record = {};
    if (ParseDateTimeParts(text, &record) != 0)
        return -1;
    record.tm_isdst = -1;
    return MakeLocalTime(&record);
}

time_t ParseDateTimeText(std::string_view text)
{
    struct tm record = {};
    MomentRead read = ReadMoment(text, &record);
    if (read == MomentRead::Malformed || read == MomentRead::StoppedInHourOrMinute || !IsValidRecord(record))
        return 0;
    record.tm_isdst = -1;
    return LocalTimeOrZero(record);
}

void ParseDateTimeFields(std::string_view text, struct tm* record)
{
    *record = {};
    DateScanner scan(text);
    DateFields date;
    DateRead read = ReadDatePart(scan, &date);
    StoreDateFields(date, record);
    if (read != DateRead::Ok || scan.Peek() != ' ')
        return;
    scan.Skip();
    int* fields[] = {&record->tm_hour, &record->tm_min, &record->tm_sec};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (scan.Peek() != ':')
                return;
            scan.Skip();
        }
        if (scan.ReadDigits(3, fields[i]) == 0)
            return;
    }
}

time_t ParseUtcDateTime(const char* text, int length)
{
    if (text == nullptr || length < 8)
        return 0;
    DateScanner scan(std::string_view(text, static_cast<size_t>(length)));
    int year = 0;
    int month = 0;
    int day = 0;
    if (scan.ReadDigits(4, &year) != 4 || !IsDateSeparator(scan.Peek()))
        return 0;
    scan.Skip();
    if (scan.ReadDigits(2, &month) == 0 || !IsDateSeparator(scan.Peek()))
        return 0;
    scan.Skip();
    if (scan.ReadDigits(2, &day) == 0)
        return 0;
    if (year < kFirstYear || year > kLastYear || !IsValidDay(year, month, day))
        return 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (scan.Peek() == ' ' || scan.Peek() == '\t' || scan.Peek() == '\r') {
        std::string_view rest(text + scan.Position(), static_cast<size_t>(length) - scan.Position());
        size_t pos = 0;
        while (pos < rest.size()) {
            if (rest[pos] == ' ' || rest[pos] == '\t') {
                ++pos;
            } else if (rest.substr(pos, 2) == std::string_view("\r\n") && pos + 2 < rest.size() &&
                       (rest[pos + 2] == ' ' || rest[pos + 2] == '\t')) {
                pos += 3;
            } else {
                break;
            }
        }
        DateScanner time(rest.substr(pos));
        if (time.ReadDigits(2, &hour) > 0) {
            if (time.Peek() != ':')
                return 0;
            time.Skip();
            if (time.ReadDigits(2, &minute) == 0)
                return 0;
            if (time.Peek() == ':') {
                time.Skip();
                if (time.ReadDigits(2, &second) == 0)
                    return 0;
            }
            if (!IsValidTimeOfDay(hour, minute, second))
                return 0;
        }
    }
    struct tm record = MakeRecord(year, month, day, hour, minute, second);
    record.tm_isdst = 0;
    return timegm(&record);
}

namespace
{

// Digits from the start up to one of the terminators or the end; -1 for any other character, no
// digit at all, or a number too long to be a field.
int ReadNumberUntil(std::string_view text, std::string_view terminators, int* out)
{
    int value = 0;
    size_t count = 0;
    for (; count < text.size(); ++count) {
        char c = text[count];
        if (terminators.find(c) != std::string_view::npos)
            break;
        if (!IsDigit(c) || count >= 9)
            return -1;
        value = value * 10 + (c - '0');
    }
    if (count == 0)
        return -1;
    *out = value;
    return static_cast<int>(count);
}

} // namespace

int ReadDateNumber(std::string_view text, int* out)
{
    return ReadNumberUntil(text, " -/", out);
}

int ReadTimeNumber(std::string_view text, int* out)
{
    return ReadNumberUntil(text, " :", out);
}

int NormalizeDateTimeText(std::string& text)
{
    std::string_view rest(text);
    int fields[6] = {};
    // Year, month and day, each followed by its separator; the day by a blank or the end.
    for (int i = 0; i < 3; ++i) {
        int n = ReadDateNumber(rest, &fields[i]);
        if (n < 0)
            return -1;
        rest.remove_prefix(static_cast<size_t>(n));
        if (i < 2) {
            if (rest.empty() || !IsDateSeparator(rest.front()))
                return -1;
            rest.remove_prefix(1);
        }
    }
    if (fields[0] < 1 || fields[0] > 9999 || !IsValidDay(fields[0], fields[1], fields[2]))
        return -1;
    if (rest.empty()) {
        struct tm now = LocalNow();
        fields[3] = now.tm_hour;
        fields[4] = now.tm_min;
        fields[5] = now.tm_sec;
    } else {
        if (rest.front() != ' ')
            return -1;
        rest.remove_prefix(1);
        for (int i = 3; i < 6; ++i) {
            int n = ReadTimeNumber(rest, &fields[i]);
            if (n < 0)
                return -1;
            rest.remove_prefix(static_cast<size_t>(n));
            if (i < 5) {
                if (rest.empty() || rest.front() != ':')
                    return -1;
                rest.remove_prefix(1);
            }
        }
        if (!IsValidTimeOfDay(fields[3], fields[4], fields[5]))
            return -1;
    }
    text = FormatTm(MakeRecord(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]));
    return 0;
}

std::string NormalizeDateSeparators(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c == '/')
            c = '-';
    }
    if (result.find('-') != std::string::npos)
        return result;
    if (result.size() == 8)
        return result.substr(0, 4) + "-" + result.substr(4, 2) + "-" + result.substr(6, 2);
    return result;
}

std::string NormalizeDateTimeFields(std::string_view text)
{
    DateScanner scan(text);
    DateFields date;
    size_t yearEnd = 0;
    size_t monthStart = 0;
    size_t monthEnd = 0;
    size_t dayStart = 0;
    // Keep the digits as written: "2024/1/2" becomes "2024-1-2 00:00:00".
    int value = 0;
    if (scan.ReadDigits(4, &value) == 0 || !IsDateSeparator(scan.Peek()))
        return {};
    date.year = value;
    yearEnd = scan.Position();
    scan.Skip();
    monthStart = scan.Position();
    if (scan.ReadDigits(2, &value) == 0 || !IsDateSeparator(scan.Peek()))
        return {};
    date.month = value;
    monthEnd = scan.Position();
    scan.Skip();
    dayStart = scan.Position();
    if (scan.ReadDigits(3, &value) == 0)
        return {};
    date.day = value;
    if (date.year < 1 || !IsValidDay(date.year, date.month, date.day))
        return {};
    std::string result(text.substr(0, yearEnd));
    result += '-';
    result += text.substr(monthStart, monthEnd - monthStart);
    result += '-';
    result += text.substr(dayStart, scan.Position() - dayStart);
    result += ' ';

    std::string_view parts[3] = {"00", "00", "00"};
    int values[3] = {};
    if (!scan.AtEnd()) {
        if (scan.Peek() != ' ')
            return {};
        scan.Skip();
        for (int i = 0; i < 3 && !scan.AtEnd(); ++i) {
            size_t start = scan.Position();
            if (scan.ReadDigits(3, &values[i]) > 0)
                parts[i] = text.substr(start, scan.Position() - start);
            if (scan.AtEnd())
                break;
            if (i < 2 && scan.Peek() == ':') {
                scan.Skip();
            } else if (i == 2 && scan.Peek() == ' ') {
                break;
            } else {
                return {};
            }
        }
    }
    if (!IsValidTimeOfDay(values[0], values[1], values[2]))
        return {};
    result += parts[0];
    result += ':';
    result += parts[1];
    result += ':';
    result += parts[2];
    return result;
}

std::string ExtractDateText(std::string_view text)
{
    DateScanner scan(text);
    DateFields date;
    if (ReadDatePart(scan, &date) != DateRead::Ok)
        return {};
    if (!scan.AtEnd() && scan.Peek() != ' ')
        return {};
    if (date.year < 1 || !IsValidDay(date.year, date.month, date.day))
        return {};
    return std::string(text.substr(0, scan.Position()));
}

std::string DatePartOf(std::string_view text)
{
    size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(text.substr(0, blank));
}

std::string HourPartOf(std::string_view text)
{
    size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return {};
    size_t colon = text.find(':', blank + 1);
    if (colon == std::string_view::npos)
        return {};
    return std::string(text.substr(blank + 1, colon - blank - 1));
}

bool IsZeroDateText(std::string_view text)
{
    size_t pos = 0;
    auto zeros = [&](size_t most) {
        size_t count = 0;
        while (count < most && pos < text.size() && text[pos] == '0') {
            ++pos;
            ++count;
        }
    };
    auto separator = [&]() {
        if (pos < text.size() && IsDateSeparator(text[pos])) {
            ++pos;
            return true;
        }
        return false;
    };
    if (text.empty())
        return true;
    zeros(4);
    if (!separator())
        return false;
    zeros(2);
    if (!separator())
        return false;
    zeros(3);
    if (pos < text.size() && text[pos] == ' ')
        ++pos;
    for (int group = 0; group < 3 && pos < text.size(); ++group) {
        if (group > 0) {
            if (text[pos] != ':')
                return false;
            ++pos;
        }
        zeros(3);
    }
    return pos == text.size();
}

int CompareDateStrings(std::string_view a, std::string_view b)
{
    time_t ta = ParseDateText(std::string(a));
    time_t tb = ParseDateText(std::string(b));
    if (ta == 0 || tb == 0)
        return DATE_INVALID;
    return ta > tb ? DATE_LATER : 0;
}

int CompareDateTimeStrings(std::string_view a, std::string_view b)
{
    time_t ta = StringToTime(a);
    time_t tb = StringToTime(b);
    if (ta <= 0 || tb <= 0)
        return DATE_INVALID;
    return ta > tb ? DATE_LATER : 0;
}

int CompareDateTexts(std::string_view a, std::string_view b)
{
    time_t ta = ParseDateText(std::string(a));
    time_t tb = ParseDateText(std::string(b));
    return ta < tb ? -1 : (ta > tb ? 1 : 0);
}

bool IsWithinDaysOfNow(time_t t, int days)
{
    // The lower bound is 3600 days whatever the argument says; both callers pass 3600.
    const time_t now = GetWallClockTime();
    return now - 311040000 <= t && t <= now + static_cast<time_t>(days) * kSecondsPerDay;
}

int ValidateDateString(std::string_view text)
{
    if (text.empty())
        return DATE_INVALID;
    return IsWithinDaysOfNow(ParseDateParts(text), 3600) ? 0 : DATE_INVALID;
}

int ValidateDateText(std::string_view text)
{
    if (text.empty())
        return DATE_INVALID;
    return IsWithinDaysOfNow(ParseDateText(std::string(text)), 3600) ? 0 : DATE_INVALID;
}

int ValidatePastDate(std::string_view text)
{
    if (text.empty())
        return 4020;
    time_t t = ParseDateText(std::string(text));
    if (t == 0)
        return 4019;
    time_t now = GetWallClockTime();
    if (t > now || t <= now - 3141504000)
        return 4018;
    return 0;
}

int ValidateUtcOffsetText(std::string_view text)
{
    if (text.empty())
        return 4019;
    DateScanner scan(text);
    if (scan.Peek() == '+' || scan.Peek() == '-')
        scan.Skip();
    int hour = 0;
    if (scan.ReadDigits(2, &hour) == 0 || (!scan.AtEnd() && scan.Peek() != ':'))
        return 4019;
    if (hour > 12)
        return 4018;
    if (scan.AtEnd())
        return 0;
    scan.Skip();
    int minute = 0;
    scan.ReadDigits(2, &minute);
    if (!scan.AtEnd())
        return 4019;
    return minute > 59 ? 4018 : 0;
}

int DaysBetween(const time_t* a, const time_t* b)
{
    if (a == nullptr || b == nullptr || *a == 0 || *b == 0 || *b < *a)
        return 0;
    return static_cast<int>((*b - *a) / kSecondsPerDay + 1);
}

int DaysBetweenDates(std::string_view a, std::string_view b)
{
    time_t ta = ParseDateText(std::string(a));
    time_t tb = ParseDateText(std::string(b));
    return DaysBetween(&ta, &tb);
}

int DaysBetweenDatesOrMinusOne(std::string_view a, std::string_view b)
{
    time_t ta = ParseDateText(std::string(a));
    time_t tb = ParseDateText(std::string(b));
    if (ta == 0 || tb == 0 || tb < ta)
        return -1;
    return DaysBetween(&ta, &tb);
}

INT64 ProrateMonthlyAmount(const time_t* start, const time_t* end, const INT64* amount)
{
    if (start == nullptr || end == nullptr || amount == nullptr || *end < *start)
        return 0;
    INT64 total = 0;
    int groupYear = -1;
    int groupMonth = -1;
    INT64 groupDays = 0;
    auto addGroup = [&]() {
        int length = DaysInMonth(groupYear, groupMonth);
        if (groupDays > 0 && length > 0) {
            double share = static_cast<double>(*amount) * 100.0 / length * static_cast<double>(groupDays);
            total += static_cast<INT64>(share);
        }
    };
    for (time_t day = *start; day <= *end; day += kSecondsPerDay) {
        struct tm record;
        GetLocalTm(day, &record);
        int year = record.tm_year + 1900;
        int month = record.tm_mon + 1;
        if (year != groupYear || month != groupMonth) {
            if (groupDays > 0)
                addGroup();
            groupYear = year;
            groupMonth = month;
            groupDays = 0;
        }
        ++groupDays;
    }
    if (groupDays > 0)
        addGroup();
    return total;
}
