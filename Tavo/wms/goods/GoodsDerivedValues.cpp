/*
 * Computes the goods editor's derived fields from the texts the user has typed, without touching
 * the form. Decimal texts become scaled integers, the arithmetic is done on those, and the result
 * is written back as text. An empty optional or a Keep step tells the caller to leave the field
 * alone, which differs from a result of zero.
 */
#include "Tavo/wms/goods/GoodsDerivedValues.h"

#include "src/numbers/FixedPoint.h"
#include "src/numbers/Units.h"

#include <cctype>
#include <limits>
#include <string_view>

namespace goods_values
{

namespace
{

// The volume's decimals are three times the dimension's, because multiplying three scaled sides
// multiplies their scales as well.
constexpr int kDimensionDecimals = 3;
constexpr int kVolumeDecimals = 9;
constexpr int kQuantityDecimals = 6;

bool IsKnownVolumeUnit(std::string_view unit)
{
    return unit == "m3" || unit == "dm3" || unit == "cm3";
}

} // namespace

// Reading stops at the first character that is not a digit: "12 pcs" gives 12, and "-3" gives 0.
long long ReadPieceCount(const std::string& text)
{
    long long count = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // A count past what a package can hold stops growing instead of wrapping.
        if (count > (std::numeric_limits<long long>::max() - 9) / 10)
            return count;
        count = count * 10 + (c - '0');
    }
    return count;
}

std::optional<std::string> PackageWeight(const std::string& itemWeight, const std::string& pieces)
{
    INT64 weight = 0;
    if (!ParseFixedPointChecked(itemWeight.c_str(), kQuantityDecimals, weight))
        return std::nullopt;
    INT64 total = 0;
    // The weight is scaled and the count is not, so the product keeps six decimals: "0.25" times
    // "12" is 250000 * 12 = 3000000, which stands for 3.
    if (!FixedCheckedMul(weight, static_cast<INT64>(ReadPieceCount(pieces)), total))
        return std::nullopt;
    return FixedToString(total, kQuantityDecimals);
}

std::optional<BoxVolume> VolumeOf(const std::string& l, const std::string& w, const std::string& h,
                                  const std::string& unit)
{
    INT64 side[3] = {};
    const std::string* texts[3] = {&l, &w, &h};
    for (int n = 0; n < 3; ++n) {
        if (!ParseFixedPointChecked(texts[n]->c_str(), kDimensionDecimals, side[n]))
            return std::nullopt;
    }
    // Three factors of 3 decimals: the exact product has 9, kept in 128 bits until it is known
    // to fit.
    const __int128 product = static_cast<__int128>(side[0]) * side[1] * side[2];
    // Sides of 40, 30 and 20 give 40000 * 30000 * 20000 = 24000000000000, which is 24000 cm3 at
    // nine decimals. A cube with sides of 2097 cm still fits; one of 2098 cm does not and gives
    // nothing.
    if (product > std::numeric_limits<INT64>::max() || product < std::numeric_limits<INT64>::min())
        return std::nullopt;
    BoxVolume result;
    result.unit = unit.empty() ? std::string("cm3") : unit;
    INT64 volume = static_cast<INT64>(product);
    // An unknown unit stays in the result with a volume of 0, since there is no conversion for it.
    if (!IsKnownVolumeUnit(result.unit))
        volume = 0;
    else if (result.unit != "cm3")
        volume = ConvertVolume(result.unit, "cm3", volume);
    result.volume = FixedToString(volume, kVolumeDecimals);
    return result;
}

std::optional<std::string> PackageDimension(const std::string& l, const std::string& w, const std::string& h)
{
    if (l.empty() || w.empty() || h.empty())
        return std::nullopt;
    return l + "x" + w + "x" + h;
}

ItemVolumeStep ItemVolumeFromPackage(const std::string& packageVolume, const std::string& pieces,
                                     const std::string& itemVolume, bool derived)
{
    const long long count = ReadPieceCount(pieces);
    ItemVolumeStep step;
    if (count <= 0) {
        if (derived)
            step.kind = ItemVolumeStep::Clear;
        return step;
    }
    const INT64 package = ParseFixedPoint(packageVolume, kQuantityDecimals);
    if (package <= 0)
        return step;
    // A non-zero volume that was not derived counts as the user's own and is not overwritten.
    if (!derived && !itemVolume.empty() && ParseFixedPoint(itemVolume, kQuantityDecimals) != 0)
        return step;
    step.kind = ItemVolumeStep::Write;
    // The integer division drops the remainder: a package volume of 1 over 3 pieces gives
    // 0.333333.
    step.volume = FixedToString(package / static_cast<INT64>(count), kQuantityDecimals);
    return step;
}

} // namespace goods_values
