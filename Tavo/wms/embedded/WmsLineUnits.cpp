/*
 * Converts fixed-point line weights and volumes to one common unit by integer scaling. Both
 * converters choose a ratio by unit and share one rounding helper, which reports a result too
 * large for 64 bits by returning false. A unit that is not listed passes the value through
 * unchanged.
 */
#include "Tavo/wms/embedded/WmsLineUnits.h"

#include <limits>

namespace
{

// value * numerator / denominator, rounded half away from zero, with a 128-bit product.
bool WmsScaleRounded(INT64 value, INT64 numerator, INT64 denominator, INT64& result)
{
    const __int128 product = static_cast<__int128>(value) * numerator;
    const __int128 half = denominator / 2;
    // Division truncates toward zero, so half is added with the sign of the product: over 1000,
    // 1500 becomes 2 and -1500 becomes -2.
    const __int128 rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    if (rounded > std::numeric_limits<INT64>::max() || rounded < std::numeric_limits<INT64>::min())
        return false;
    result = static_cast<INT64>(rounded);
    return true;
}

} // namespace

bool WmsLineWeightToTon(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == "g")
        return WmsScaleRounded(value, 1, 1000000, result);
    if (unit == "kg")
        return WmsScaleRounded(value, 1, 1000, result);
    // 0.4535924 kg per pound, then kg to tonnes: value * 4535924 / 10^10.
    if (unit == "lb")
        return WmsScaleRounded(value, 4535924, 10000000000LL, result);
    // Any other unit, an empty one included, counts as tonnes already.
    result = value;
    return true;
}

bool WmsLineVolumeToM3(std::string_view unit, INT64 value, INT64& result)
{
    if (unit == "dm3")
        return WmsScaleRounded(value, 1, 1000, result);
    if (unit == "cm3")
        return WmsScaleRounded(value, 1, 1000000, result);
    result = value;
    return true;
}
