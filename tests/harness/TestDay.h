#pragma once
// The calendar day a test run shows and sends. The samples (the stand-in's books, the fixtures)
// are dated in December 2026, and many lists open on this month or the last few: on the
// machine's calendar the samples fall out of them as the months pass. A test run therefore moves
// the wall clock to the samples' last day, at a working hour; the clock runs on from there.
//
//   TAVO_TEST_DAY unset                    the samples' day, 2026-12-31 10:00:00
//   TAVO_TEST_DAY="2027-04-15 10:00:00"    that moment (the time may be left out: 10:00:00)
//   TAVO_TEST_DAY=machine                  the machine's calendar, as the program has it
//
// The run hands the moment it chose to the processes it starts through the same variable, so a
// stand-in started as a program of its own stamps its records on the same day.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/testing/TestSeams.h"

namespace test_day
{

inline constexpr const char* kVariable = "TAVO_TEST_DAY";
inline constexpr const char* kSamplesDay = "2026-12-31 10:00:00";
inline constexpr const char* kMachineDay = "machine";

// Moves the wall clock to the day TAVO_TEST_DAY names (the samples' day when it names none) and
// sets the variable for the processes this one starts; false, with the clock left alone, when
// the variable names the machine's calendar or cannot be read.
inline bool MoveToTestDay()
{
    const char* named = std::getenv(kVariable);
    const std::string day = named != nullptr && *named != '\0' ? named : kSamplesDay;
    if (day == kMachineDay)
        return false;
    int year = 0, month = 0, date = 0, hour = 10, minute = 0, second = 0;
    const int read =
        std::sscanf(day.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &date, &hour, &minute, &second);
    if (read != 3 && read != 6) {
        std::fprintf(stderr,
                     "%s=\"%s\" is neither a day (2026-12-31 10:00:00) nor \"%s\"; the machine's "
                     "calendar is kept\n",
                     kVariable, day.c_str(), kMachineDay);
        return false;
    }
    platform::test::MoveLocalWallClockTo(year, month, date, hour, minute, second);
    (void)setenv(kVariable, day.c_str(), 1);
    return true;
}

} // namespace test_day
