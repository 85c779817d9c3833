#include "Tavo/fleet/maintenance/FleetMaintenanceFees.h"

#include "src/numbers/FixedPoint.h"

#include <algorithm>

bool MaintenanceCellProduct(const std::string& a, const std::string& b, std::string& text)
{
    INT64 product = 0;
    if (!MaintenanceFeeProduct(a, b, 2, product))
        return false;
    // Stripping the zeros of a zero product leaves nothing in the cell.
    text = product == 0 ? std::string() : FixedToString(product, 2);
    return true;
}

bool MaintenanceFeeProduct(const std::string& a, const std::string& b, int feeDecimals, INT64& amount)
{
    INT64 left = 0;
    INT64 right = 0;
    if (!ParseFixedPointChecked(a.c_str(), 2, left) || !ParseFixedPointChecked(b.c_str(), 2, right))
        return false;
    const int decimals = std::clamp(feeDecimals, 0, 3);
    // Both factors carry 2 decimals, the product 4: down by what the precision leaves out.
    return FixedCheckedMulScaleDown(left, right, 4 - decimals, amount);
}
