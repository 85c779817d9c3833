#pragma once
// The number texts of the purchase-sales-stock pages: whole-number prefixes, checked reads of
// decimal texts (from the user or the service), exact products with 128-bit intermediates and
// texts with a fixed count of decimals. A result that does not fit in 64 bits is refused, never
// wrapped, so a field keeps what it held.

#include "platform/base/WinTypes.h"

#include <optional>
#include <string>

namespace pss_numbers
{

// Quantities always carry 6 decimals; purchase prices 2; subtotals 8; volumes 6.
inline constexpr int kQuantityDecimals = 6;
inline constexpr int kPriceDecimals = 2;
inline constexpr int kSubtotalDecimals = 8;
inline constexpr int kVolumeDecimals = 6;

// The whole number at the start of the text, after blanks and a sign ("2.9" gives 2, "" 0);
// a count beyond 64 bits stops at the largest value instead of wrapping.
[[nodiscard]] INT64 WholePrefix(const std::string& text);

// The decimal text read at decimals, half up on the first dropped digit; nullopt for a text
// with more than 18 significant digits or a value beyond 64 bits. An empty text reads as 0.
[[nodiscard]] std::optional<INT64> ReadChecked(const std::string& text, int decimals);

// The value written with exactly decimals fractional digits ("15.000000").
[[nodiscard]] std::string FixedText(INT64 value, int decimals);

// a (at da decimals) times b (at db decimals), exact at da + db decimals; nullopt beyond 64 bits.
[[nodiscard]] std::optional<INT64> CheckedProduct(INT64 a, INT64 b);

// item value (6 decimals) times the whole pieces, with 6 decimals: the package weight or volume.
[[nodiscard]] std::optional<std::string> PackageValue(const std::string& itemValue,
                                                      const std::string& pieces);

// p_price (read at 2 decimals) times a quantity (read at 6), written with 8 decimals.
[[nodiscard]] std::optional<std::string> LineSubtotal(const std::string& price, const std::string& quantity);

// Three measured sides in centimetres (2 decimals each) as a volume in the unit ("m3", "dm3",
// "cm3"; any other counts as "m3"), written with 6 decimals.
[[nodiscard]] std::optional<std::string> LineVolume(const std::string& l, const std::string& w,
                                                    const std::string& h, const std::string& unit);

} // namespace pss_numbers
