/*
 * Answers the Windows time calls from POSIX clocks. The calendar calls break the realtime clock
 * down into a SYSTEMTIME, as local time or UTC, while the tick calls count milliseconds of the
 * monotonic clock, which setting the date does not move. The 32-bit ticks are the low half of the
 * 64-bit count, so they wrap after about 49.7 days.
 */
#include "platform/SysTime.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

// tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes 2024 and 1.
void FillFrom(const struct tm& t, long millis, LPSYSTEMTIME out)
{
    out->wYear = static_cast<WORD>(t.tm_year + 1900);
    out->wMonth = static_cast<WORD>(t.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(t.tm_wday);
    out->wDay = static_cast<WORD>(t.tm_mday);
    out->wHour = static_cast<WORD>(t.tm_hour);
    out->wMinute = static_cast<WORD>(t.tm_min);
    out->wSecond = static_cast<WORD>(t.tm_sec);
    out->wMilliseconds = static_cast<WORD>(millis);
}

void Now(LPSYSTEMTIME out, bool local)
{
    if (out == nullptr)
        return;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm t;
    if (local)
        localtime_r(&ts.tv_sec, &t);
    else
        gmtime_r(&ts.tv_sec, &t);
    FillFrom(t, ts.tv_nsec / 1000000, out);
}

} // namespace

void GetLocalTime(LPSYSTEMTIME time) { Now(time, true); }

void GetSystemTime(LPSYSTEMTIME time) { Now(time, false); }

ULONGLONG GetTickCount64()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<ULONGLONG>(ts.tv_sec) * 1000u + static_cast<ULONGLONG>(ts.tv_nsec / 1000000);
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

DWORD timeGetTime() { return GetTickCount(); }

void Sleep(DWORD milliseconds)
{
    // INFINITE must not be slept as a plain millisecond count, which would end; this loop never
    // returns.
    if (milliseconds == INFINITE) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
