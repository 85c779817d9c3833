#pragma once
// Wall-clock time, the millisecond tick and sleeping, with the Windows shapes.

#include "platform/base/WinTypes.h"

#include <ctime>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;

// Seconds since 1970 (UTC) on the wall clock that GetLocalTime and GetSystemTime read; tests may
// pin it (platform::test::PinWallClock).
std::time_t GetWallClockTime();
void GetLocalTime(LPSYSTEMTIME time);
void GetSystemTime(LPSYSTEMTIME time);
// Milliseconds since an arbitrary start, monotonic; the 32-bit form wraps as on Windows.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
DWORD timeGetTime();
void Sleep(DWORD milliseconds);
