#include "Tavo/fleet/fuel/FuelAmount.h"

#include "src/numbers/FixedPoint.h"

#include <algorithm>

bool FuelAmountFixed(const std::string& quantity, const std::string& price, int feeDecimals, INT64& amount)
{
    INT64 litres = 0;
    INT64 unitPrice = 0;
    if (!ParseFixedPointChecked(quantity.c_str(), 2, litres) ||
        !ParseFixedPointChecked(price.c_str(), 2, unitPrice))
        return false;
    // The product carries four decimals; the fee keeps at most three, so at least one goes.
    const int decimals = std::clamp(feeDecimals, 0, 3);
    INT64 product = 0;
    if (!FixedCheckedMulScaleDown(litres, unitPrice, 4 - decimals, product))
        return false;
    amount = product;
    return true;
}
