/*
 * Turns the wall clock plus an offset in seconds into local date and time text. LocalTimeAfter
 * supplies the calendar fields to every formatter here, and the three that begin with the full
 * date share FormatFields.
 */
#include "Tavo/framework/dialog/DateOffsets.h"
#include "platform/system/SysTime.h"

#include <cstdio>
#include <ctime>

namespace
{

std::tm LocalTimeAfter(int seconds)
{
    // The offset is added before the conversion, so localtime_r carries it across day, month and
    // year ends, and a negative one reaches back.
    const std::time_t when = GetWallClockTime() + seconds;
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

// The date and time fields of now + seconds through a format that takes them in that order.
std::string FormatFields(const char* format, int seconds)
{
    const std::tm t = LocalTimeAfter(seconds);
    char text[40];
    // Shorter formats work because snprintf ignores leftover arguments. tm counts years from 1900
    // and months from 0, so 124 and 0 print as 2024-01.
    std::snprintf(text, sizeof text, format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                  t.tm_sec);
    return text;
}

} // namespace

std::string FormatDateOffset(int seconds)
{
    return FormatFields("%04d-%02d-%02d", seconds);
}

std::string FormatDateMinuteOffset(int seconds)
{
    return FormatFields("%04d-%02d-%02d %02d:%02d", seconds);
}

std::string FormatDateTimeOffset(int seconds)
{
    return FormatFields("%04d-%02d-%02d %02d:%02d:%02d", seconds);
}

std::string FormatTimeOffset(int seconds)
{
    const std::tm t = LocalTimeAfter(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string CurrentMonthText()
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", LocalTimeAfter(0).tm_mon + 1);
    return text;
}

std::string CurrentYearText()
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", LocalTimeAfter(0).tm_year + 1900);
    return text;
}
