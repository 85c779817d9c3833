/*
 * Supplies wall-clock time, a monotonic tick and sleeping, with hooks that let tests control the
 * first and the last. Wall-clock readers all go through WallClock, which returns the pinned time
 * if there is one and otherwise the machine's time plus the moved offset. Both settings are
 * atomics shared by the whole process, while the sleep log belongs to one thread. The tick
 * functions read the monotonic clock, so pinning or moving the calendar leaves them alone.
 */
#include "platform/system/SysTime.h"

#include "platform/testing/TestSeams.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace
{

// The test's log of this thread's sleeps, when one is kept.
thread_local platform::test::SleepLog* t_sleepLog = nullptr;

constexpr long long kRealClock = -1;
// Milliseconds since 1970 that a test pinned the wall clock at; kRealClock when it is not.
std::atomic<long long> g_pinnedMillis{kRealClock};
// Milliseconds the running wall clock reads ahead of the machine's (behind when negative): a test
// run moves the calendar to its samples' day, and the clock still runs on from there.
std::atomic<long long> g_movedMillis{0};

long long MachineMillis()
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

long long LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    struct tm local = {};
    // struct tm counts years from 1900 and months from 0: March 2024 becomes tm_year 124 and
    // tm_mon 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies on that date; 0 would put
    // a summer time an hour off.
    local.tm_isdst = -1;
    return static_cast<long long>(mktime(&local));
}

struct timespec WallClock()
{
    struct timespec ts;
    const long long pinned = g_pinnedMillis.load();
    // A pin takes precedence over a move; the offset is kept and applies again after
    // UnpinWallClock.
    if (pinned == kRealClock) {
        const long long now = MachineMillis() + g_movedMillis.load();
        ts.tv_sec = static_cast<time_t>(now / 1000);
        // The remainder goes from milliseconds to nanoseconds: 1500 ms gives 1 second and
        // 500000000 ns.
        ts.tv_nsec = static_cast<long>(now % 1000) * 1000000;
    } else {
        ts.tv_sec = static_cast<time_t>(pinned / 1000);
        ts.tv_nsec = static_cast<long>(pinned % 1000) * 1000000;
    }
    return ts;
}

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
    const struct timespec ts = WallClock();
    struct tm t;
    if (local)
        localtime_r(&ts.tv_sec, &t);
    else
        gmtime_r(&ts.tv_sec, &t);
    FillFrom(t, ts.tv_nsec / 1000000, out);
}

} // namespace

std::time_t GetWallClockTime()
{
    return WallClock().tv_sec;
}

void GetLocalTime(LPSYSTEMTIME time)
{
    Now(time, true);
}

void GetSystemTime(LPSYSTEMTIME time)
{
    Now(time, false);
}

ULONGLONG GetTickCount64()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<ULONGLONG>(ts.tv_sec) * 1000u + static_cast<ULONGLONG>(ts.tv_nsec / 1000000);
}

DWORD GetTickCount()
{
    // Keeps the low 32 bits, so the count returns to 0 after 4294967296 ms, about 49.7 days.
    // Unsigned subtraction of two ticks still gives the right interval across one wrap.
    return static_cast<DWORD>(GetTickCount64());
}

DWORD timeGetTime()
{
    return GetTickCount();
}

void Sleep(DWORD milliseconds)
{
    // With a log in place the thread does not sleep here at all, so even an INFINITE request
    // returns once it is logged.
    if (t_sleepLog != nullptr) {
        t_sleepLog->Add(milliseconds);
        return;
    }
    if (milliseconds == INFINITE) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace platform::test
{

void PinWallClock(long long seconds, int milliseconds)
{
    g_pinnedMillis = seconds * 1000 + milliseconds;
}

void PinLocalWallClock(int year, int month, int day, int hour, int minute, int second)
{
    PinWallClock(LocalSeconds(year, month, day, hour, minute, second));
}

void UnpinWallClock()
{
    g_pinnedMillis = kRealClock;
}

void MoveWallClockTo(long long seconds)
{
    // The offset is fixed at this moment, and the clock runs on from it: with the machine at 1000
    // s, moving to 400 s stores -600000 ms.
    g_movedMillis = seconds * 1000 - MachineMillis();
}

void MoveLocalWallClockTo(int year, int month, int day, int hour, int minute, int second)
{
    MoveWallClockTo(LocalSeconds(year, month, day, hour, minute, second));
}

void UseMachineWallClock()
{
    g_movedMillis = 0;
}

bool WallClockMoved()
{
    return g_movedMillis.load() != 0;
}

// Logs nest: each remembers the one it replaces and the destructor puts that back. They must
// therefore be destroyed in reverse order, on the thread that made them.
SleepLog::SleepLog() : m_outer(t_sleepLog)
{
    t_sleepLog = this;
}

SleepLog::SleepLog(std::function<void(DWORD milliseconds)> meanwhile)
    : m_outer(t_sleepLog), m_meanwhile(std::move(meanwhile))
{
    t_sleepLog = this;
}

SleepLog::~SleepLog()
{
    t_sleepLog = m_outer;
}

} // namespace platform::test
