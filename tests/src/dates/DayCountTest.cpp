/*
 * Checks inclusive day counts, day shifts and monthly proration against fixed tables in a zone
 * with daylight saving. Dates go in as text; only the proration cases are first turned into times
 * by DateTextToTime.
 */
#include "src/dates/DayCount.h"

#include <gtest/gtest.h>

#include <string>

#include "src/dates/DateTime.h"
#include "tests/support/ScopedTimeZone.h"

namespace
{

// Runs in a zone with daylight saving, where a calendar day is not always 86,400 seconds.
class DayCount : public ::testing::Test
{
  private:
    ScopedTimeZone m_zone{"Europe/Berlin"};
};

} // namespace

TEST_F(DayCount, CountsCalendarDaysAcrossDaylightSaving)
{
    struct Case {
        const char* from;
        const char* to;
        int inclusive;
        int since;
    };
    // Both ends count, so a date paired with itself gives 1. From 2024-03-30 to 2024-04-01 only 47
    // hours pass in Berlin, so dividing seconds by 86,400 would lose a day. For reversed or
    // unreadable dates the two functions differ: 0 against -1.
    const Case cases[] = {
        {"2024-03-01", "2024-03-10", 10, 10},
        {"2024-03-30", "2024-04-01", 3, 3},
        {"2024-10-26", "2024-10-28", 3, 3},
        {"2024-01-01", "2024-12-31", 366, 366},
        {"2024/2/28", "2024-03-01 23:59:59", 3, 3},
        {"2024-03-02", "2024-03-01", 0, -1},
        {"", "2024-03-01", 0, -1},
        {"2024-02-30", "2024-03-01", 0, -1},
        {"abc", "2024-03-01", 0, -1},
        {"2024-03-01", "2024-03-01", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountDaysInclusive(c.from, c.to), c.inclusive) << c.from << " " << c.to;
        EXPECT_EQ(DaysSinceDate(c.from, c.to), c.since) << c.from << " " << c.to;
    }
}

TEST_F(DayCount, AddsCalendarDaysAcrossDaylightSaving)
{
    struct Case {
        const char* date;
        int days;
        const char* later;
    };
    const Case cases[] = {
        {"2024-10-26", 1, "2024-10-27"},
        {"2024-10-26", 2, "2024-10-28"},
        {"2024-03-30", 2, "2024-04-01"},
        {"2024-02-28", 1, "2024-02-29"},
        {"2024-03-01", -1, "2024-02-29"},
        {"2024-12-31", 1, "2025-01-01"},
        {"bad", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddDaysToDate(c.date, c.days), c.later) << c.date << " + " << c.days;
}

TEST_F(DayCount, ProratesEachMonthByItsLength)
{
    struct Case {
        const char* start;
        const char* stop;
        INT64 monthDays;
        INT64 billed;
    };
    // The result is in hundredths of monthDays, and each month's share is cut to a whole number
    // before adding. February 15 to March 14: 15 * 300000 / 29 = 155172 and 14 * 300000 / 31 =
    // 135483, together 290655.
    const Case cases[] = {
        {"2024-01-01", "2024-01-31", 3000, 300000}, {"2024-02-15", "2024-03-14", 3000, 290655},
        {"2024-03-31", "2024-04-01", 3000, 19677}, // 9677 for one March day, 10000 for one April day
        {"2024-12-31", "2025-01-01", 3100, 20000},  {"2024-03-02", "2024-03-01", 3000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProrateDaysByMonth(DateTextToTime(c.start), DateTextToTime(c.stop), c.monthDays), c.billed)
            << c.start;
    // An overflow also returns 0, as a reversed range does; the flag tells them apart.
    bool overflow = false;
    EXPECT_EQ(
        ProrateDaysByMonth(DateTextToTime("2024-01-01"), DateTextToTime("2024-12-31"), INT64_MAX, &overflow),
        0);
    EXPECT_TRUE(overflow);
}
