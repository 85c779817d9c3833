#pragma once
// Dates and times as the program stores and sends them: "%04d-%02d-%02d %02d:%02d:%02d" for a
// moment and "%04d-%02d-%02d" for a day, computed in the machine's local time zone.
// Calendar times are seconds since 1970-01-01 00:00:00 UTC; broken-down times are struct tm.

#include <ctime>
#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

class CString;

// Codes that the calling forms test: unreadable or out of range, and later than allowed.
constexpr int DATE_INVALID = 490;
constexpr int DATE_LATER = 491;

// The local inverse: normalises out-of-range fields in place; -1 outside 1970..3000.
time_t MakeLocalTime(struct tm* record);
// Local broken-down time of t; every field 0 when t cannot be converted.
struct tm* GetLocalTm(time_t t, struct tm* out);

std::string FormatTm(const struct tm& record);
std::string FormatTime(time_t t);
std::string FormatDate(time_t t);
std::string FormatCompactDate(time_t t);

// Now as a moment text into the caller's buffer (local, or UTC).
void GetNowText(char* buffer, size_t size);
void GetNowUtcText(char* buffer, size_t size);
template <size_t N> void GetNowText(char (&buffer)[N])
{
    static_assert(N >= 20, "a moment text needs 20 bytes");
    GetNowText(buffer, N);
}
template <size_t N> void GetNowUtcText(char (&buffer)[N])
{
    static_assert(N >= 20, "a moment text needs 20 bytes");
    GetNowUtcText(buffer, N);
}
std::string GetNowString();
std::string GetTodayString();
std::string GetSystemClockText();
int GetCurrentDay();
int GetCurrentMonth();
int GetCurrentYear();
INT64 GetNowMillis();
INT64 GetNowSeconds();

std::string GetDateAfterDays(int days);
std::string GetDateTimeAfter(int hours, int seconds);
std::string GetCompactDateTimeAfterHours(int hours);
std::string GetCompactDateAfterDays(int days);
// The date text days after a date text; the empty text when the date cannot be read.
std::string AddDaysToDate(std::string_view text, int days);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
int DaysInMonthTable(int year, int month);
std::string FirstDayOfYear();
std::string LastDayOfYear();
std::string FirstDayOfMonth(const struct tm& record);
std::string LastDayOfMonth(const struct tm& record);
std::string FirstDayOfMonthOf(int year, int month);
std::string LastDayOfMonthOf(int year, int month);
std::string FirstDayOfPreviousMonth(const struct tm& record);
std::string EndOfWeek(const struct tm& record);
int WeekdayOfFirstOfMonth(int year, int month);

// Readers of date texts; each gives 0 (or -1 where noted) for a text that is malformed or names
// a day or time that does not exist (2024-02-30, 23:60:00).
time_t ParseDateText(const char* text);
time_t ParseDateText(const std::string& text);
time_t ParseDateText(const CString& text);
time_t ParseDateParts(std::string_view text);
[[nodiscard]] int ParseDateTimeParts(std::string_view text, struct tm* record);
time_t StringToTime(std::string_view text);
time_t ParseDateTimeText(std::string_view text);
void ParseDateTimeFields(std::string_view text, struct tm* record);
time_t ParseUtcDateTime(const char* text, int length);
int ReadDateNumber(std::string_view text, int* out);
int ReadTimeNumber(std::string_view text, int* out);
[[nodiscard]] int NormalizeDateTimeText(std::string& text);
std::string NormalizeDateSeparators(std::string_view text);
std::string NormalizeDateTimeFields(std::string_view text);
std::string ExtractDateText(std::string_view text);
std::string DatePartOf(std::string_view text);
std::string HourPartOf(std::string_view text);
bool IsZeroDateText(std::string_view text);

int CompareDateStrings(std::string_view a, std::string_view b);
int CompareDateTimeStrings(std::string_view a, std::string_view b);
int CompareDateTexts(std::string_view a, std::string_view b);
int ValidateDateString(std::string_view text);
int ValidateDateText(std::string_view text);
bool IsWithinDaysOfNow(time_t t, int days);
int ValidatePastDate(std::string_view text);
int ValidateUtcOffsetText(std::string_view text);
int DaysBetween(const time_t* a, const time_t* b);
int DaysBetweenDates(std::string_view a, std::string_view b);
int DaysBetweenDatesOrMinusOne(std::string_view a, std::string_view b);

// A monthly amount spread over the days from start to end, month by month.
INT64 ProrateMonthlyAmount(const time_t* start, const time_t* end, const INT64* amount);
