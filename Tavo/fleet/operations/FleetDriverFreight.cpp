#include "Tavo/fleet/operations/FleetDriverFreight.h"

#include "src/numbers/FixedPoint.h"

#include <cstdint>
#include <limits>

namespace
{

// Every decimal is written, zeros included: the field shows the exact product.
std::string AllDecimals(__int128 value, int decimals)
{
    const bool negative = value < 0;
    unsigned __int128 magnitude =
        negative ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    const size_t places = static_cast<size_t>(decimals);
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - places, ".");
    return negative ? "-" + digits : digits;
}

} // namespace

bool DriverFreightText(const std::string& price, const std::string& weight, int priceDecimals,
                       int weightDecimals, std::string& freight)
{
    INT64 p = 0;
    INT64 w = 0;
    if (!ParseFixedPointChecked(price.c_str(), priceDecimals, p) ||
        !ParseFixedPointChecked(weight.c_str(), weightDecimals, w))
        return false;
    const __int128 product = static_cast<__int128>(p) * w;
    // The freight is stored as a 64-bit amount; a larger product would be cut on the way.
    if (product > std::numeric_limits<INT64>::max() || product < std::numeric_limits<INT64>::min())
        return false;
    freight = AllDecimals(product, priceDecimals + weightDecimals);
    return true;
}
