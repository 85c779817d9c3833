// The wall clock a test run moves to its day: the program's dates read the moved calendar, the
// clock runs on from there, a pinned moment holds until it is let go, and every test of a run
// starts on the run's day.

#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/system/SysTime.h"
#include "platform/testing/TestSeams.h"
#include "tests/harness/TestDay.h"

namespace
{

// A test that moves the clock hands the next test the run's day again.
struct BackOnTheTestDay {
    BackOnTheTestDay() = default;
    BackOnTheTestDay(const BackOnTheTestDay&) = delete;
    BackOnTheTestDay& operator=(const BackOnTheTestDay&) = delete;
    ~BackOnTheTestDay()
    {
        platform::test::UnpinWallClock();
        platform::test::UseMachineWallClock();
        (void)test_day::MoveToTestDay();
    }
};

// Waits (at most ten seconds of the monotonic tick) for the day shown to be another than `day`.
std::string NextDayShown(const std::string& day)
{
    const ULONGLONG until = GetTickCount64() + 10000;
    std::string shown = GetTodayString();
    while (shown == day && GetTickCount64() < until) {
        Sleep(20);
        shown = GetTodayString();
    }
    return shown;
}

TEST(MovedWallClock, ShowsTheDayMovedToAndRunsOnFromIt)
{
    const BackOnTheTestDay back;
    platform::test::MoveLocalWallClockTo(2031, 12, 31, 23, 59, 58);
    EXPECT_EQ(GetTodayString(), "2031-12-31");
    EXPECT_EQ(GetCurrentYear(), 2031);
    // The next day comes as it would on the machine: the moved clock is not a stopped one.
    EXPECT_EQ(NextDayShown("2031-12-31"), "2032-01-01");
    EXPECT_EQ(GetNowString().substr(0, 18), "2032-01-01 00:00:0");
    EXPECT_EQ(GetDateAfterDays(-1), "2031-12-31");
}

TEST(MovedWallClock, APinnedMomentHoldsUntilLetGoAndThenTheMovedDayRunsAgain)
{
    const BackOnTheTestDay back;
    platform::test::MoveLocalWallClockTo(2031, 6, 15, 9, 0, 0);
    {
        const platform::test::PinnedWallClock clock(2026, 3, 5, 7, 8, 9);
        EXPECT_EQ(GetNowString(), "2026-03-05 07:08:09");
    }
    EXPECT_EQ(GetTodayString(), "2031-06-15");
    platform::test::UseMachineWallClock();
    const std::time_t machine = std::time(nullptr);
    std::tm local{};
    localtime_r(&machine, &local);
    EXPECT_EQ(GetCurrentYear(), local.tm_year + 1900);
    EXPECT_EQ(GetCurrentMonth(), local.tm_mon + 1);
}

TEST(TestDay, EveryTestRunsOnTheRunsDay)
{
    const char* named = std::getenv(test_day::kVariable);
    const std::string day = named != nullptr && *named != '\0' ? named : test_day::kSamplesDay;
    if (day == test_day::kMachineDay)
        GTEST_SKIP() << "this run keeps the machine's calendar";
    EXPECT_EQ(GetTodayString(), day.substr(0, 10));
}

} // namespace
