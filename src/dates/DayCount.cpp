/*
 * Counts days on the local calendar and spreads a monthly figure over them. Times are first
 * reduced to a local year, month and day, then to UTC day numbers, so a 23- or 25-hour day at a
 * clock change still counts as one.
 */
#include "src/dates/DayCount.h"

#include <algorithm>
#include <string>

#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"

namespace
{

constexpr INT64 kCivilDaySeconds = 86400;

struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

CalendarDay LocalCalendarDay(time_t t)
{
    struct tm record = {};
    GetLocalTm(t, &record);
    return {record.tm_year + 1900, record.tm_mon + 1, record.tm_mday};
}

// Days since 1970-01-01 of a calendar day: timegm counts in UTC, where every day has 86,400
// seconds.
INT64 CalendarDayNumber(const CalendarDay& day)
{
    struct tm record = {};
    record.tm_year = day.year - 1900;
    record.tm_mon = day.month - 1;
    record.tm_mday = day.day;
    record.tm_hour = 12;
    return static_cast<INT64>(timegm(&record)) / kCivilDaySeconds;
}

} // namespace

time_t DateTextToTime(std::string_view text)
{
    return ParseDateText(std::string(text));
}

INT64 CalendarDaysBetween(time_t from, time_t to)
{
    return CalendarDayNumber(LocalCalendarDay(to)) - CalendarDayNumber(LocalCalendarDay(from));
}

int CountDaysInclusive(std::string_view from, std::string_view to)
{
    const int days = DaysSinceDate(from, to);
    return days < 0 ? 0 : days;
}

// Both ends count: 2024-02-28 to 2024-03-01 gives 3, and equal dates give 1. An unreadable date or
// a reversed range gives -1, which CountDaysInclusive turns into 0.
int DaysSinceDate(std::string_view from, std::string_view to)
{
    const time_t start = DateTextToTime(from);
    const time_t stop = DateTextToTime(to);
    if (start == 0 || stop == 0 || stop < start)
        return -1;
    return static_cast<int>(CalendarDaysBetween(start, stop) + 1);
}

// The result is in hundredths of monthDays. A stop day before the start day gives 0. The flag is
// only ever set, so the caller must clear it beforehand.
INT64 ProrateDaysByMonth(time_t start, time_t stop, INT64 monthDays, bool* overflow)
{
    CalendarDay day = LocalCalendarDay(start);
    const CalendarDay last = LocalCalendarDay(stop);
    INT64 remaining = CalendarDayNumber(last) - CalendarDayNumber(day) + 1;
    INT64 total = 0;
    while (remaining > 0) {
        const int length = DaysInMonth(day.year, day.month);
        // From 2023-01-30 to 2023-02-02, 4 days remain: January takes min(4, 31 - 30 + 1) = 2,
        // February the other 2.
        const INT64 inMonth = std::min<INT64>(remaining, length - day.day + 1);
        INT64 share = 0;
        if (!FixedCheckedTruncate(
                static_cast<double>(monthDays) * 100.0 / length * static_cast<double>(inMonth), share) ||
            !FixedCheckedAdd(total, share, total)) {
            if (overflow != nullptr)
                *overflow = true;
            return 0;
        }
        remaining -= inMonth;
        day = {day.month == 12 ? day.year + 1 : day.year, day.month == 12 ? 1 : day.month + 1, 1};
    }
    return total;
}
