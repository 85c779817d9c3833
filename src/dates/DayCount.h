#pragma once
// Day counts for the fee engine, taken from the calendar days themselves rather than from
// differences of local times, so that a daylight-saving change never drops or doubles a day.

#include <ctime>
#include <string_view>

#include "platform/base/WinTypes.h"

// The local midnight of a date text (year, month and day separated by "-" or "/"; a time after
// a blank is ignored); 0 when the text does not name a day.
time_t DateTextToTime(std::string_view text);
// Calendar days from the local day of from to that of to (negative when to is earlier).
INT64 CalendarDaysBetween(time_t from, time_t to);
// Days from one date text to another with both counted; 0 when either does not parse or to
// lies before from.
int CountDaysInclusive(std::string_view from, std::string_view to);
// As CountDaysInclusive, but -1 for a text that does not parse or a to before from.
int DaysSinceDate(std::string_view from, std::string_view to);
// Billing days (4 decimals) from the day of start to the day of stop, both counted, with every
// calendar month counting as monthDays (2 decimals) days; 0 when start lies after stop. A sum
// beyond 64 bits gives 0 and sets *overflow.
INT64 ProrateDaysByMonth(time_t start, time_t stop, INT64 monthDays, bool* overflow = nullptr);
