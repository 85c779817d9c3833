#pragma once
// Money, weights, volumes and quantities as 64-bit integers scaled by ten to a number of
// decimals that each caller passes (often the precision from the session's business options).

#include <string>

#include "platform/base/WinTypes.h"

// Reads a decimal text, rounding half away from zero on the first dropped digit; reading stops
// at the first character that cannot belong to the number (so "1 000" reads as 1).
INT64 ParseFixedPoint(const char* text, int decimals);
inline INT64 ParseFixedPoint(const std::string& text, int decimals)
{
    return ParseFixedPoint(text.c_str(), decimals);
}
// value / 10^n rounded half away from zero.
INT64 FixedScaleDown(INT64 value, int n);
// Money arithmetic that never wraps: the exact product, sum or value * 10^n into result, or false
// (result untouched) when it does not fit in 64 bits.
[[nodiscard]] bool FixedCheckedMul(INT64 a, INT64 b, INT64& result);
[[nodiscard]] bool FixedCheckedAdd(INT64 a, INT64 b, INT64& result);
[[nodiscard]] bool FixedCheckedScaleUp(INT64 value, int n, INT64& result);
// ---- goods-line arithmetic: 128-bit intermediates ----
// ParseFixedPoint that reports, instead of wrapping, a value that does not fit in 64 bits.
[[nodiscard]] bool ParseFixedPointChecked(const char* text, int decimals, INT64& result);
// a * b / divisor truncated toward zero; false for a zero divisor or a quotient beyond 64 bits.
[[nodiscard]] bool FixedCheckedMulDiv(INT64 a, INT64 b, INT64 divisor, INT64& result);
// a * b / 10^n rounded half away from zero; false when that does not fit in 64 bits.
[[nodiscard]] bool FixedCheckedMulScaleDown(INT64 a, INT64 b, int n, INT64& result);
// ---- end of goods-line arithmetic ----

// Fee engine: a double that lies outside the 64-bit range (or is not a number) is refused
// before it is cut to an integer.
[[nodiscard]] bool FixedCheckedTruncate(double value, INT64& result);
// A 128-bit value, such as the exact product of two amounts, written as FixedToString does.
std::string FixedToString128(__int128 value, int decimals);
// A 128-bit magnitude with exactly `decimals` places, their zeros kept and one whole digit at
// least ("0.05"), after a minus sign when negative.
std::string FixedPlacesText128(unsigned __int128 magnitude, bool negative, int decimals);
// A value with exactly `decimals` places as FixedPlacesText128 writes it ("-0.05", "12.00").
std::string FixedPlacesText(INT64 value, int decimals);
// Plain decimal text without redundant zeros: 150 with 2 decimals is "1.5", 0 is "0".
std::string FixedToString(INT64 value, int decimals);
// Cuts (never rounds) a decimal text after its decimals-th fraction digit.
std::string TruncateDecimals(const std::string& text, int decimals);
// In place: leading zeros and blanks, and trailing fraction zeros, go; zero becomes empty.
void TrimNumberZeros(char* buffer);
bool IsDecimalText(const char* text);
