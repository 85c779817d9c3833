#pragma once
// Date texts of the local time now plus an offset in seconds, for query bars and forms. Each
// returns its own string, so two calls in one expression or on two threads never share text.

#include <string>

// "%04d-%02d-%02d"
[[nodiscard]] std::string FormatDateOffset(int seconds);
// "%04d-%02d-%02d %02d:%02d"
[[nodiscard]] std::string FormatDateMinuteOffset(int seconds);
// "%04d-%02d-%02d %02d:%02d:%02d"
[[nodiscard]] std::string FormatDateTimeOffset(int seconds);
// "%02d:%02d:%02d"
[[nodiscard]] std::string FormatTimeOffset(int seconds);
// The current month as "%02d" and the current year as "%04d".
[[nodiscard]] std::string CurrentMonthText();
[[nodiscard]] std::string CurrentYearText();
