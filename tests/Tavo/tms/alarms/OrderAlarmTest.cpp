// The alarm record read from a reply item, and the alarm time of both modes, past 2038 too, with
// the date and hour a stored time stands for.

#include "Tavo/tms/alarms/OrderAlarm.h"

#include "src/params/ParamItem.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Checks the order alarm record and the two functions that turn a date and hour into a stored time
// and back. One test fills a record from named children, the other two walk tables of cases, and
// the way back is fed into OrderAlarmTime again so both directions must agree. In mode "time" the
// value is an absolute second count in the local zone; in mode "day" it is the seconds since
// midnight. The conversion tests therefore fix the zone first.
TEST(OrderAlarm, ReadsItsFieldsByNameAndIgnoresOthers)
{
    CAPPParamItem item;
    item.AddChild("id", "71");
    item.AddChild("order_id", "60001");
    item.AddChild("mode", "day");
    item.AddChild("alarm_time", "4102444800");
    item.AddChild("is_deleted", "1");
    item.AddChild("number", "HZ2612150031");
    COrderAlarm alarm;
    alarm.FromParamItem(item);
    EXPECT_EQ(alarm.id, "71");
    EXPECT_EQ(alarm.order_id, "60001");
    EXPECT_EQ(alarm.mode, "day");
    EXPECT_EQ(alarm.alarm_time, 4102444800LL);
    EXPECT_TRUE(alarm.is_deleted);

    // Values that don't parse fall back: only "1" is seen to set is_deleted, so "true" leaves it
    // false, and "abc" reads as time 0.
    CAPPParamItem other;
    other.AddChild("is_deleted", "true");
    other.AddChild("alarm_time", "abc");
    COrderAlarm second;
    second.FromParamItem(other);
    EXPECT_FALSE(second.is_deleted);
    EXPECT_EQ(second.alarm_time, 0);
}

TEST(OrderAlarm, TheAlarmTimeOfEachMode)
{
    // Local time eight hours ahead of UTC, without daylight saving.
    const ScopedTimeZone zone("CST-8");
    struct Case {
        const char* mode;
        const char* date;
        int hour;
        INT64 expected;
    };
    // Hour 9 at eight hours ahead is 01:00 UTC, giving 1798419600. In mode "day" hour 7 is 7 *
    // 3600 = 25200. A date that doesn't exist, a missing date or an hour outside 0 to 23 gives -1.
    const Case cases[] = {
        {"time", "2026-12-28", 9, 1798419600LL},
        // Past 2038, where 32 bits wrap.
        {"time", "2040-01-01", 0, 2208960000LL},
        {"time", "2100-06-30", 23, 4118050800LL},
        {"day", "", 7, 25200},
        {"day", "2026-12-28", 0, 0},
        {"time", "2026-02-30", 9, -1},
        {"time", "", 9, -1},
        {"time", "2026-12-28", 24, -1},
        {"day", "", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.date + " " + std::to_string(c.hour));
        EXPECT_EQ(OrderAlarmTime(c.mode, c.date, c.hour), c.expected);
    }
}

TEST(OrderAlarm, AStoredTimeGivesBackItsDateAndHour)
{
    const ScopedTimeZone zone("CST-8");
    struct Case {
        const char* mode;
        INT64 time;
        bool ok;
        const char* date;
        int hour;
    };
    // A daily time must be a whole hour within one day: 25260 is a minute past seven, and 86400
    // would be hour 24.
    const Case cases[] = {
        {"time", 1798419600LL, true, "2026-12-28", 9},
        {"time", 2208960000LL, true, "2040-01-01", 0},
        {"time", 4118050800LL, true, "2100-06-30", 23},
        {"day", 25200, true, "", 7},
        {"day", 0, true, "", 0},
        {"day", 25260, false, "", 0},
        {"day", 86400, false, "", 0},
        {"day", -3600, false, "", 0},
        {"time", 0, false, "", 0},
        {"time", -1, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.time));
        // Both outputs start with values no good case expects, so an empty date or hour 0 must
        // have been written by the call.
        std::string date = "unset";
        int hour = -1;
        ASSERT_EQ(OrderAlarmDateHour(c.mode, c.time, date, hour), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(hour, c.hour);
        // The way back gives the same time.
        EXPECT_EQ(OrderAlarmTime(c.mode, date, hour), c.time);
    }
}

} // namespace
