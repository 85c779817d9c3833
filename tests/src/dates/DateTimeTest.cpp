/*
 * Checks the formatting, parsing, comparing and counting of dates. Expected moments are mostly
 * built with the two local helpers, so they follow the time zone of the machine, while the UTC
 * cases use fixed seconds. Where a result depends on now, most tests pin the wall clock first. The
 * functions report bad input differently, by 0, -1, an empty text or a code, and the tables fix
 * which one each uses, so the functions are not interchangeable.
 */
#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CString.h"
#include "platform/testing/TestSeams.h"

namespace
{

// Expected value for date-only texts. struct tm counts years from 1900 and months from 0. With
// tm_isdst at -1 the library decides about summer time; 0 would put summer dates an hour off where
// it applies. mktime rolls impossible dates over instead of refusing them, so callers pass real
// ones.
time_t LocalMidnight(int year, int month, int day)
{
    struct tm record = {};
    record.tm_year = year - 1900;
    record.tm_mon = month - 1;
    record.tm_mday = day;
    record.tm_isdst = -1;
    return std::mktime(&record);
}

// The same conversion with a time of day.
time_t LocalMoment(int year, int month, int day, int hour, int minute, int second)
{
    struct tm record = {};
    record.tm_year = year - 1900;
    record.tm_mon = month - 1;
    record.tm_mday = day;
    record.tm_hour = hour;
    record.tm_min = minute;
    record.tm_sec = second;
    record.tm_isdst = -1;
    return std::mktime(&record);
}

} // namespace

TEST(DateTime, FormatsMomentsAndDates)
{
    time_t t = LocalMoment(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(FormatTime(t), "2024-03-05 07:08:09");
    EXPECT_EQ(FormatDate(t), "2024-03-05");
    EXPECT_EQ(FormatCompactDate(t), "20240305");
}

TEST(DateTime, FailedLocalConversionPrintsTheZeroRecord)
{
    // A time that cannot be converted yields an all-zero record: year 0 prints as 1900, month 0 as
    // 01 and day 0 as 00.
    EXPECT_EQ(FormatTime(-5), "1900-01-00 00:00:00");
    EXPECT_EQ(FormatDate(-5), "1900-01-00");
    struct tm record;
    GetLocalTm(-1, &record);
    EXPECT_EQ(record.tm_mday, 0);
    EXPECT_EQ(record.tm_year, 0);
}

TEST(DateTime, NowTextsReadTheWallClock)
{
    // Pinned before the first reading, so that every function below sees the same second.
    const platform::test::PinnedWallClock clock(2026, 3, 5, 7, 8, 9);
    char buffer[32];
    GetNowText(buffer);
    EXPECT_STREQ(buffer, "2026-03-05 07:08:09");
    EXPECT_EQ(GetNowString(), "2026-03-05 07:08:09");
    EXPECT_EQ(GetTodayString(), "2026-03-05");
    EXPECT_EQ(GetCurrentYear(), 2026);
    EXPECT_EQ(GetCurrentMonth(), 3);
    EXPECT_EQ(GetCurrentDay(), 5);
    EXPECT_EQ(GetNowSeconds(), LocalMoment(2026, 3, 5, 7, 8, 9));
    // Exactly a thousand times the seconds: the pinned time has no fraction.
    EXPECT_EQ(GetNowMillis(), LocalMoment(2026, 3, 5, 7, 8, 9) * 1000);
    // "%d-%02d-%-2d ...": a one-digit day is followed by its padding blank and the separator.
    EXPECT_EQ(GetSystemClockText(), "2026-03-5  07:08:09");
}

TEST(DateTime, UtcNowTextIsTheUniversalTime)
{
    // Given as seconds since 1970 instead of local fields, so the expected text is the same in
    // every time zone.
    const platform::test::PinnedWallClock clock(1772694489); // 2026-03-05 07:08:09 UTC
    char buffer[32];
    GetNowUtcText(buffer);
    EXPECT_STREQ(buffer, "2026-03-05 07:08:09");
}

TEST(DateTime, ShiftsNowAcrossMonthEnds)
{
    const platform::test::PinnedWallClock clock(2026, 2, 27, 23, 30, 0);
    EXPECT_EQ(GetDateAfterDays(-1), "2026-02-26");
    EXPECT_EQ(GetDateAfterDays(2), "2026-03-01");
    // The arguments are hours and seconds: 23:30:00 plus one hour and 30 seconds is 00:30:30 on
    // the next day.
    EXPECT_EQ(GetDateTimeAfter(1, 30), "2026-02-28 00:30:30");
    EXPECT_EQ(GetDateTimeAfter(0, 0), "2026-02-27 23:30:00");
    EXPECT_EQ(GetCompactDateAfterDays(0), "20260227");
    EXPECT_EQ(GetCompactDateAfterDays(3), "20260302");
    EXPECT_EQ(GetCompactDateTimeAfterHours(1), "20260228003000");
}

TEST(DateTime, AddsDaysToADateText)
{
    EXPECT_EQ(AddDaysToDate("2024-02-28", 1), "2024-02-29");
    EXPECT_EQ(AddDaysToDate("2024-03-01", -1), "2024-02-29");
    // A time of day in the input is dropped from the result.
    EXPECT_EQ(AddDaysToDate("2023-12-31 10:00:00", 1), "2024-01-01");
    // An unreadable date must not become a day of 1970.
    EXPECT_EQ(AddDaysToDate("soon", 1), "");
    EXPECT_EQ(AddDaysToDate("", 1), "");
}

TEST(DateTime, MonthLengthsFollowTheGregorianRule)
{
    struct Case {
        int year;
        int month;
        int days;
    };
    // 2000 and 2400 divide by 400 and are leap years; 1900 and 2100 do not. Months outside 1 to 12
    // count as 30 days.
    const Case cases[] = {
        {2000, 2, 29}, {2100, 2, 28}, {2400, 2, 29},  {1900, 2, 28},  {2024, 2, 29}, {2023, 2, 28},
        {2024, 1, 31}, {2024, 4, 30}, {2024, 12, 31}, {2024, 13, 30}, {2024, 0, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
        // The table variant is asked for real months only; the fallback of 30 is checked for
        // DaysInMonth alone.
        if (c.month >= 1 && c.month <= 12) {
            EXPECT_EQ(DaysInMonthTable(c.year, c.month), c.days) << c.year << "-" << c.month;
        }
    }
}

TEST(DateTime, MonthBoundaries)
{
    struct tm record = {};
    record.tm_year = 2024 - 1900;
    // Month 1 is February, and the 17th must not affect either boundary.
    record.tm_mon = 1;
    record.tm_mday = 17;
    EXPECT_EQ(FirstDayOfMonth(record), "2024-02-01");
    EXPECT_EQ(LastDayOfMonth(record), "2024-02-29");
    // January has to step back into December of the year before.
    record.tm_mon = 0;
    EXPECT_EQ(FirstDayOfPreviousMonth(record), "2023-12-01");
    EXPECT_EQ(LastDayOfMonthOf(2023, 2), "2023-02-28");
    EXPECT_EQ(LastDayOfMonthOf(2024, 12), "2024-12-31");
    EXPECT_EQ(FirstDayOfMonthOf(2024, 7), "2024-07-01");
    // No clock is pinned here, so the expected year is read instead of written out.
    std::string year = std::to_string(GetCurrentYear());
    EXPECT_EQ(FirstDayOfYear(), year + "-01-01");
    EXPECT_EQ(LastDayOfYear(), year + "-12-31");
}

TEST(DateTime, EndOfWeekIsTheSaturday)
{
    struct tm record;
    // Saturday is weekday 6, so the distance is 6 less the weekday: 3 days from the Wednesday, 0
    // from the Saturday, 6 from the Sunday.
    GetLocalTm(LocalMidnight(2024, 5, 15), &record); // a Wednesday
    EXPECT_EQ(EndOfWeek(record), "2024-05-18");
    GetLocalTm(LocalMidnight(2024, 5, 18), &record); // the Saturday itself
    EXPECT_EQ(EndOfWeek(record), "2024-05-18");
    GetLocalTm(LocalMidnight(2024, 5, 19), &record); // Sunday starts the next week
    EXPECT_EQ(EndOfWeek(record), "2024-05-25");
}

TEST(DateTime, WeekdayOfFirstOfMonth)
{
    struct Case {
        int year;
        int month;
        int weekday;
    };
    // Sunday is 0. The March cases depend on the length of February: 29 days in 2000, 28 in 2100.
    const Case cases[] = {{2012, 1, 0},  {2024, 1, 1}, {2024, 3, 5}, {2008, 2, 5},
                          {1999, 12, 3}, {2100, 3, 1}, {2000, 3, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(WeekdayOfFirstOfMonth(c.year, c.month), c.weekday) << c.year << "-" << c.month;
}

TEST(DateTime, ParseDateTextReadsLocalMidnight)
{
    struct Case {
        const char* text;
        int year, month, day; // year 0: the text is refused
    };
    // Either separator is accepted, even mixed, and month and day may have one digit. After the
    // day the text must end or go on with a blank; what follows the blank is not examined.
    const Case cases[] = {
        {"2024-05-01", 2024, 5, 1},
        {"2024/5/1", 2024, 5, 1},
        {"2024-5/01", 2024, 5, 1},
        {"2024-05-01 23:59:59", 2024, 5, 1},
        {"2024-05-01 anything", 2024, 5, 1},
        {"2024-02-29", 2024, 2, 29},
        {"2024/2/30", 0, 0, 0}, // no such day
        {"2023-02-29", 0, 0, 0},
        {"2024-13-01", 0, 0, 0},
        {"2024-00-10", 0, 0, 0},
        {"2024-01-00", 0, 0, 0},
        {"2024-01-02x", 0, 0, 0},
        {"20240102", 0, 0, 0},
        {"12345-01-01", 0, 0, 0},
        {"2024-123-01", 0, 0, 0},
        {"2024-01-", 0, 0, 0},
        {"", 0, 0, 0},
        {"1960-01-01", 0, 0, 0}, // before the calendar the program works in
    };
    for (const Case& c : cases) {
        // Refused texts give 0, and the three overloads must agree on every case.
        time_t expected = c.year == 0 ? 0 : LocalMidnight(c.year, c.month, c.day);
        EXPECT_EQ(ParseDateText(c.text), expected) << c.text;
        EXPECT_EQ(ParseDateText(std::string(c.text)), expected) << c.text;
        EXPECT_EQ(ParseDateText(CString(c.text)), expected) << c.text;
    }
    // The cast picks the pointer overload for the null case.
    EXPECT_EQ(ParseDateText(static_cast<const char*>(nullptr)), 0);
}

TEST(DateTime, ParseDatePartsReadsAnOptionalTime)
{
    struct Case {
        const char* text;
        time_t expected;
    };
    // Unlike ParseDateText, this one examines what follows the blank: nothing means midnight,
    // otherwise hour and minute are required and seconds are optional. Only after complete seconds
    // is a further tail ignored. Hours end at 23, minutes and seconds at 59.
    const Case cases[] = {
        {"2024-05-01", LocalMidnight(2024, 5, 1)},
        {"2024-05-01 ", LocalMidnight(2024, 5, 1)},
        {"2024-05-01 10:20", LocalMoment(2024, 5, 1, 10, 20, 0)},
        {"2024-05-01 10:20:30", LocalMoment(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01 10:20:30 tail", LocalMoment(2024, 5, 1, 10, 20, 30)},
        {"2024-01-02 10", 0},  // hour without ':'
        {"2024-01-02 10:", 0}, // minute without digits
        {"2024-01-02 10:20x", 0},
        {"2024-01-02 24:00:00", 0},
        {"2024-01-02 23:60:00", 0},
        {"2024-01-02 23:59:60", 0},
        {"1900-01-01", 0},
        {"2024-02-31", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDateParts(c.text), c.expected) << c.text;
}

TEST(DateTime, ParseDateTimePartsNormalisesACompleteText)
{
    struct tm record = {};
    ASSERT_EQ(ParseDateTimeParts("2024-05-01 10:20:30", &record), 0);
    EXPECT_EQ(FormatTm(record), "2024-05-01 10:20:30");
    // Weekday and day of year are not in the text, so they show that the record was normalised: 31
    // + 29 + 31 + 30 days lie before 1 May, and the count starts at 0.
    EXPECT_EQ(record.tm_wday, 3);
    EXPECT_EQ(record.tm_yday, 121);

    struct tm partial = {};
    // Success does not promise a normalised record: after the stray 'x' the hour and minute are
    // kept, but weekday and day of year are not worked out.
    EXPECT_EQ(ParseDateTimeParts("2024-05-01 10:20x", &partial), 0);
    EXPECT_EQ(partial.tm_hour, 10);
    EXPECT_EQ(partial.tm_min, 20);
    EXPECT_EQ(partial.tm_yday, 0); // left unnormalised

    struct tm bad = {};
    // A failure does not restore the record, so the caller must not use it after -1.
    EXPECT_EQ(ParseDateTimeParts("2024-05", &bad), -1);
    EXPECT_EQ(bad.tm_year, 124); // the year that was read stays
    EXPECT_EQ(ParseDateTimeParts("2024-05-01 23:60:60", &bad), -1);
    EXPECT_EQ(ParseDateTimeParts("2024-02-31", &bad), -1);
}

TEST(DateTime, StringToTimeRefusesWhatItCannotRead)
{
    EXPECT_EQ(StringToTime("2024-05-01"), LocalMidnight(2024, 5, 1));
    EXPECT_EQ(StringToTime("2024-05-01 08:09:10"), LocalMoment(2024, 5, 1, 8, 9, 10));
    EXPECT_EQ(StringToTime("2024-05-01 08:09"), LocalMoment(2024, 5, 1, 8, 9, 0));
    // Failure is -1 here, where ParseDateText and ParseDateParts return 0.
    EXPECT_EQ(StringToTime(""), -1);
    EXPECT_EQ(StringToTime("2024"), -1);
    EXPECT_EQ(StringToTime("2024-01-05 23:60:60"), -1);
}

TEST(DateTime, ParseDateTimeTextStopsAtTheSecond)
{
    EXPECT_EQ(ParseDateTimeText("2024-05-01 08:09:10"), LocalMoment(2024, 5, 1, 8, 9, 10));
    // Whatever follows the seconds is ignored, but a stray character after the hour or the minute
    // refuses the whole text.
    EXPECT_EQ(ParseDateTimeText("2024-05-01 08:09:10.500"), LocalMoment(2024, 5, 1, 8, 9, 10));
    EXPECT_EQ(ParseDateTimeText("2024-05-01 08x09"), 0);
    EXPECT_EQ(ParseDateTimeText("2024-05-01 08:09x"), 0);
    EXPECT_EQ(ParseDateTimeText("2024-05-32"), 0);
    EXPECT_EQ(ParseDateTimeText("junk"), 0);
}

TEST(DateTime, ParseDateTimeFieldsFillsWhatItCanRead)
{
    // Left uninitialised on purpose of the check: the function has to set each field itself,
    // including the seconds that the text lacks.
    struct tm record;
    ParseDateTimeFields("2024-05-01 08:09", &record);
    EXPECT_EQ(record.tm_year, 124);
    EXPECT_EQ(record.tm_mon, 4);
    EXPECT_EQ(record.tm_mday, 1);
    EXPECT_EQ(record.tm_hour, 8);
    EXPECT_EQ(record.tm_min, 9);
    EXPECT_EQ(record.tm_sec, 0);
    // An unreadable text clears the year left over from the call before.
    ParseDateTimeFields("x", &record);
    EXPECT_EQ(record.tm_year, 0);
}

TEST(DateTime, ParseUtcDateTimeReadsTheServerClock)
{
    struct Case {
        const char* text;
        time_t expected;
    };
    // 1714521600 is midnight UTC of 2024-05-01; 1:02 adds 3720 seconds and 01:02:03 adds 3723.
    // Line breaks between date and time are skipped like blanks. A bad time after a blank refuses
    // the text, while another character after the day just ends the reading.
    const Case cases[] = {
        {"2024-05-01", 1714521600},
        {"2024-05-01 00:00:01", 1714521601},
        {"2024/5/1 1:02", 1714525320},
        {"2024-05-01 \r\n 01:02:03", 1714525323},
        {"2024-05-01T01:02:03", 1714521600}, // not a blank: midnight
        {"2024-05-01 24:00", 0},
        {"2024-05-01 10", 0},
        {"2024-02-30", 0},
        {"2024-13-01", 0},
        {"24-05-01", 0},
        {"0000-01-01", 0},
        {"2024-5-1", 1714521600},
    };
    for (const Case& c : cases) {
        std::string text(c.text);
        EXPECT_EQ(ParseUtcDateTime(text.data(), static_cast<int>(text.size())), c.expected) << c.text;
    }
    // The length bounds the reading: the time beyond it is not seen.
    EXPECT_EQ(ParseUtcDateTime("2024-05-01 01:02", 10), 1714521600);
    // Seven characters reach only "2024-05", which has no day.
    EXPECT_EQ(ParseUtcDateTime("2024-05-01", 7), 0);
    EXPECT_EQ(ParseUtcDateTime(nullptr, 10), 0);
}

TEST(DateTime, ReadsDateAndTimeNumbers)
{
    int value = 0;
    // The result is the number of digits read and the value goes through the pointer. The
    // character after the digits matters: a date number may be followed by '-' or '/', a time
    // number by ':'.
    EXPECT_EQ(ReadDateNumber("2024-01", &value), 4);
    EXPECT_EQ(value, 2024);
    EXPECT_EQ(ReadDateNumber("07/", &value), 2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(ReadDateNumber("7a", &value), -1);
    EXPECT_EQ(ReadDateNumber("-1", &value), -1);
    EXPECT_EQ(ReadTimeNumber("59:", &value), 2);
    EXPECT_EQ(value, 59);
    EXPECT_EQ(ReadTimeNumber("5-", &value), -1);
    EXPECT_EQ(ReadTimeNumber("", &value), -1);
    // Eleven digits exceed the range of an int and are refused.
    EXPECT_EQ(ReadDateNumber("99999999999", &value), -1);
}

TEST(DateTime, NormalizeDateTimeTextChecksEveryField)
{
    struct Case {
        const char* text;
        int result;
        const char* expected; // null: the current time of day is appended
    };
    // The text is rewritten in place with padded fields, and on -1 it stays as it was. A time must
    // have its seconds, so "10:00" is refused.
    const Case cases[] = {
        {"2024/1/5 8:09:10", 0, "2024-01-05 08:09:10"},
        {"2024-01-05 23:59:59", 0, "2024-01-05 23:59:59"},
        {"2024/1/5", 0, nullptr},
        {"2024-13-01", -1, "2024-13-01"},
        {"2024-01-05 23:60:60", -1, "2024-01-05 23:60:60"},
        {"2024-02-30", -1, "2024-02-30"},
        {"2024-01-05 24:00:00", -1, "2024-01-05 24:00:00"},
        {"2024-01-05 10:00", -1, "2024-01-05 10:00"},
        {"2024-01-05x", -1, "2024-01-05x"},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NormalizeDateTimeText(text), c.result) << c.text;
        if (c.expected != nullptr) {
            EXPECT_EQ(text, c.expected) << c.text;
        } else {
            // The time of day comes from the running clock, so only its length is checked: 11
            // characters up to the blank and 8 for the time.
            EXPECT_EQ(text.substr(0, 11), "2024-01-05 ");
            EXPECT_EQ(text.size(), 19u);
        }
    }
}

TEST(DateTime, NormalizesSeparatorsAndFields)
{
    EXPECT_EQ(NormalizeDateSeparators("2024/01/02"), "2024-01-02");
    // Eight characters without separators are split 4-2-2; with seven the text comes back
    // unchanged.
    EXPECT_EQ(NormalizeDateSeparators("20240102"), "2024-01-02");
    EXPECT_EQ(NormalizeDateSeparators("2024012"), "2024012");
    EXPECT_EQ(NormalizeDateSeparators(""), "");

    struct Case {
        const char* text;
        const char* expected;
    };
    // Missing time fields are filled with 00, but those present keep their spelling, so "2024/1/2"
    // gets new separators and no padding. An hour alone is enough here, unlike in
    // NormalizeDateTimeText. A refusal gives an empty text.
    const Case cases[] = {
        {"2024/1/2", "2024-1-2 00:00:00"},
        {"2024-01-02 3:4:5", "2024-01-02 3:4:5"},
        {"2024-01-02 13", "2024-01-02 13:00:00"},
        {"2024-01-02 13:30", "2024-01-02 13:30:00"},
        {"2024-01-02 13:30:15 tail", "2024-01-02 13:30:15"},
        {"2024-01-02 13:60", ""},
        {"2024-02-30", ""},
        {"2024-01-02x", ""},
        {"2024", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeDateTimeFields(c.text), c.expected) << c.text;
}

TEST(DateTime, ExtractsAndSplitsDateTexts)
{
    // The date is checked but returned as written, slashes included.
    EXPECT_EQ(ExtractDateText("2024/1/2 10:00"), "2024/1/2");
    EXPECT_EQ(ExtractDateText("2024-01-02"), "2024-01-02");
    EXPECT_EQ(ExtractDateText("2024-02-30"), "");
    EXPECT_EQ(ExtractDateText("x2024-01-02"), "");
    EXPECT_EQ(DatePartOf("2024-01-02 10:00:00"), "2024-01-02");
    // Both splitting functions need the blank before the time; without it even the date part is
    // empty.
    EXPECT_EQ(DatePartOf("2024-01-02"), "");
    EXPECT_EQ(HourPartOf("2024-01-02 10:00:00"), "10");
    EXPECT_EQ(HourPartOf("2024-01-02"), "");
}

TEST(DateTime, RecognisesZeroDates)
{
    struct Case {
        const char* text;
        bool zero;
    };
    // An empty text counts as zero. Otherwise year, month and day must all be there and be 0, and
    // so must the time fields that follow; a stray character makes the answer false.
    const Case cases[] = {
        {"", true},
        {"0000-00-00", true},
        {"0000-00-00 00:00:00", true},
        {"0/0/0", true},
        {"0000-00-00 00:00", true},
        {"0000-00", false},
        {"0000-00-01", false},
        {"0000-00-00 00:00:01", false},
        {"0000-00-00x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsZeroDateText(c.text), c.zero) << c.text;
}

TEST(DateTime, ComparesDateTexts)
{
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // 0 means "not later": it covers both equal and earlier dates. The time of day is ignored, so
    // 23:00 on the same day is still 0.
    const Case cases[] = {
        {"2024-05-01", "2024-05-01", 0},
        {"2024-05-02", "2024-05-01", DATE_LATER},
        {"2024-04-30", "2024-05-01", 0},
        {"", "2024-05-01", DATE_INVALID},
        {"2024-05-01", "bad", DATE_INVALID},
        {"2024-05-01 23:00:00", "2024-05-01", 0},
        {"2024-02-30", "2024-05-01", DATE_INVALID},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDateStrings(c.a, c.b), c.result) << c.a << " / " << c.b;

    EXPECT_EQ(CompareDateTimeStrings("2024-05-01 10:00:01", "2024-05-01 10:00:00"), DATE_LATER);
    EXPECT_EQ(CompareDateTimeStrings("2024-05-01 10:00:00", "2024-05-01 10:00:00"), 0);
    // An empty or impossible text is refused, not taken as a time before every other.
    EXPECT_EQ(CompareDateTimeStrings("", "2024-05-01 10:00:00"), DATE_INVALID);
    EXPECT_EQ(CompareDateTimeStrings("2024-05-01 25:00:00", "2024-05-02"), DATE_INVALID);

    // This one orders three ways by day. An unreadable first text gives -1 as well, so that result
    // alone does not prove an earlier date.
    EXPECT_EQ(CompareDateTexts("2024-05-01", "2024-05-02"), -1);
    EXPECT_EQ(CompareDateTexts("2024-05-02", "2024-05-02 10:00"), 0);
    EXPECT_EQ(CompareDateTexts("2024-05-03", "2024-05-02"), 1);
    EXPECT_EQ(CompareDateTexts("bad", "2024-05-02"), -1);
}

TEST(DateTime, ValidatesEnteredDates)
{
    // Dates are accepted from 3,600 days before now to the given number of days after it.
    const platform::test::PinnedWallClock clock(2026, 6, 15, 12, 0, 0);
    EXPECT_EQ(ValidateDateString(""), DATE_INVALID);
    // 3,600 days before the pinned noon is noon on 2016-08-06. Midnight of that day is already too
    // early and the 7th is the first day accepted. Forwards the limit is noon on 2036-04-23, so
    // that day passes and the 24th does not.
    EXPECT_EQ(ValidateDateString("2016-08-07"), 0);
    EXPECT_EQ(ValidateDateString("2016-08-06"), DATE_INVALID);
    EXPECT_EQ(ValidateDateString("2026-06-15 00:00:00"), 0);
    EXPECT_EQ(ValidateDateString("2036-04-23"), 0);
    EXPECT_EQ(ValidateDateString("2036-04-24"), DATE_INVALID);
    EXPECT_EQ(ValidateDateString("1900-01-01"), DATE_INVALID);
    EXPECT_EQ(ValidateDateString("2024-01-02 10"), DATE_INVALID);
    EXPECT_EQ(ValidateDateText(""), DATE_INVALID);
    EXPECT_EQ(ValidateDateText("2026-06-05"), 0);
    EXPECT_EQ(ValidateDateText("garbage"), DATE_INVALID);

    const time_t now = LocalMoment(2026, 6, 15, 12, 0, 0);
    EXPECT_TRUE(IsWithinDaysOfNow(now, 3600));
    // The limit itself still counts: exactly one day ahead is within one day.
    EXPECT_TRUE(IsWithinDaysOfNow(now + 86400, 1));
    EXPECT_FALSE(IsWithinDaysOfNow(now + 2 * 86400, 1));
    // 3,600 days are 311,040,000 seconds; ten more fall outside.
    EXPECT_FALSE(IsWithinDaysOfNow(now - 311040000 - 10, 3600));
}

TEST(DateTime, ValidatesPastDatesAndUtcOffsets)
{
    // An empty text, an unreadable one and a date too far ahead each have their own code. The
    // first two are checked before the clock is pinned, as they do not depend on it.
    EXPECT_EQ(ValidatePastDate(""), 4020);
    EXPECT_EQ(ValidatePastDate("bad"), 4019);
    const platform::test::PinnedWallClock clock(2026, 6, 15, 12, 0, 0);
    EXPECT_EQ(ValidatePastDate("2026-06-17"), 4018);
    EXPECT_EQ(ValidatePastDate("2026-06-13"), 0);

    struct Case {
        const char* text;
        int result;
    };
    // The sign and the minutes may be left out, and fields may have one digit. A readable value
    // out of range gives 4018, a text of the wrong form 4019; an empty one also gives 4019, not
    // the 4020 of ValidatePastDate.
    const Case cases[] = {
        {"+08:00", 0}, {"13", 4018}, {"8:61", 4018}, {"8:60", 4018}, {"123", 4019},
        {"+8:5", 0},   {"-12", 0},   {"", 4019},     {"+", 4019},    {"8:5x", 4019},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateUtcOffsetText(c.text), c.result) << c.text;
}

TEST(DateTime, CountsDaysBetweenDates)
{
    time_t a = LocalMidnight(2024, 1, 1);
    time_t b = LocalMidnight(2024, 1, 10);
    time_t zero = 0;
    // Both end days count, so the 1st to the 10th is 10 and a day to itself is 1. A reversed pair
    // or a zero time gives 0.
    EXPECT_EQ(DaysBetween(&a, &b), 10);
    EXPECT_EQ(DaysBetween(&b, &a), 0);
    EXPECT_EQ(DaysBetween(&zero, &b), 0);
    EXPECT_EQ(DaysBetweenDates("2024-01-01", "2024-01-01"), 1);
    EXPECT_EQ(DaysBetweenDates("2024-02-28", "2024-03-01"), 3);
    EXPECT_EQ(DaysBetweenDates("2024-03-01", "2024-02-28"), 0);
    EXPECT_EQ(DaysBetweenDates("bad", "2024-02-28"), 0);
    // This variant answers -1 where DaysBetweenDates gives 0, for a reversed pair as for an
    // unreadable date.
    EXPECT_EQ(DaysBetweenDatesOrMinusOne("2024-03-01", "2024-02-28"), -1);
    EXPECT_EQ(DaysBetweenDatesOrMinusOne("bad", "2024-02-28"), -1);
    EXPECT_EQ(DaysBetweenDatesOrMinusOne("2024-02-28", "2024-03-01"), 3);
}

TEST(DateTime, ProratesAMonthlyAmountOverDays)
{
    struct Case {
        time_t start;
        time_t end;
        INT64 amount;
        INT64 expected;
    };
    // The result is in hundredths of the amount, both end days count, and each month's share is
    // cut to a whole number before adding. For 30 from 30 January to 2 February: 3000 * 2 / 31 =
    // 193 and 3000 * 2 / 29 = 206, together 399. A full January gives 3000, a reversed range 0.
    const Case cases[] = {
        {LocalMidnight(2024, 1, 30), LocalMidnight(2024, 2, 2), 30, 399},
        {LocalMidnight(2024, 1, 1), LocalMidnight(2024, 1, 31), 30, 3000},
        {LocalMidnight(2024, 1, 2), LocalMidnight(2024, 1, 1), 30, 0},
        // Amounts beyond the 32-bit range are carried whole.
        {LocalMidnight(2024, 1, 1), LocalMidnight(2024, 1, 31), 50000000, 5000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProrateMonthlyAmount(&c.start, &c.end, &c.amount), c.expected) << c.amount;
}
