#pragma once
// The checked fixed-point numbers of the report rows: values at the program's full precision (8
// decimals) held in 64 bits. Server texts are untrusted, so every read and every product reports
// a value that does not fit instead of wrapping, and the row shows no fee rather than a wrong one.

#include "platform/base/WinTypes.h"

#include <string>

namespace wms_report_numbers
{

inline constexpr int kScale = 8;

// A decimal text (sign, digits, one point); digits beyond the scale are cut and reading stops at
// the first other character, so text that is no number reads as 0. False when it does not fit.
[[nodiscard]] bool ReadDecimal(const std::string& text, INT64& raw);
// The whole number of a text's leading digits (an optional sign first); none reads as 0. Far
// larger counts are clamped to +-10^12, so that a product with a price still fits or is refused.
[[nodiscard]] INT64 ReadLeadingInteger(const std::string& text);
// a x b, both at the scale, cut toward zero to the scale; false when it does not fit.
[[nodiscard]] bool Multiply(INT64 a, INT64 b, INT64& raw);
// raw x a whole number; false when it does not fit.
[[nodiscard]] bool MultiplyWhole(INT64 raw, INT64 whole, INT64& out);
// raw / a positive whole number to 6 decimals, rounded half away from zero (the 6-decimal
// quotient of the program's division), back at the scale.
[[nodiscard]] INT64 DivideToSix(INT64 raw, INT64 divisor);
// a + b; false when it does not fit.
[[nodiscard]] bool Add(INT64 a, INT64 b, INT64& raw);
// The value written with that many decimals (0 to 8), rounded half up on the magnitude.
[[nodiscard]] std::string Text(INT64 raw, int decimals);
// The whole part, cut toward zero.
[[nodiscard]] INT64 WholePart(INT64 raw);
// A whole number at the scale; false when it does not fit.
[[nodiscard]] bool FromWhole(INT64 whole, INT64& raw);

} // namespace wms_report_numbers
