#pragma once
// Small number readers of the order-form computations: whole counts as the C library reads
// them, tax rates in tenths of a per cent, and exact products brought to a number of decimals.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <string>

// Quantities of the order computations are read with six decimals.
inline constexpr int kOrderQuantityDecimals = 6;

// The session's price decimals (3 without a session).
[[nodiscard]] int SessionPriceDecimals();
// The first 16 characters of a number text without insignificant zeros; a zero becomes empty.
[[nodiscard]] CString CutAndTrimNumber(const std::string& text);
// Leading blanks, one sign, then digits up to the first other character; no digits is 0. A
// number past 64 bits is held at the nearest end of the range.
[[nodiscard]] INT64 LeadingWholeNumber(const CString& text);
// The text without any "%".
[[nodiscard]] CString WithoutPercent(const CString& text);
// A rate text (per cent, "%" allowed anywhere) times ten, cut toward zero: "6.55%" is 65.
// False for a rate past 64 bits.
[[nodiscard]] bool RateInTenths(const CString& text, INT64& tenths);
// value (aDecimals) * factor (bDecimals) at target decimals: cut down half away from zero, or
// scaled up. False (result untouched) when it does not fit in 64 bits.
[[nodiscard]] bool ProductAt(INT64 value, int aDecimals, INT64 factor, int bDecimals, int target,
                             INT64& result);
// A value brought from one number of decimals to another in the same way.
[[nodiscard]] bool RescaleFixed(INT64 value, int from, int to, INT64& result);
// ((1000 + tenths) * base / 10, cut) / 100 half away from zero: base with tenths / 10 per cent
// added (a negative tenths takes it off). False past 64 bits.
[[nodiscard]] bool ApplyRateTenths(INT64 base, INT64 tenths, INT64& result);
