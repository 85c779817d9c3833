#include "Tavo/fleet/claims/FleetFeeAmount.h"

#include "src/numbers/FixedPoint.h"

bool FleetFeeAmount(const FleetFactor& a, const FleetFactor& b, int feeDecimals, INT64& amount)
{
    INT64 x = 0;
    INT64 y = 0;
    if (!ParseFixedPointChecked(a.text.c_str(), a.decimals, x) ||
        !ParseFixedPointChecked(b.text.c_str(), b.decimals, y))
        return false;
    const int drop = a.decimals + b.decimals - feeDecimals;
    INT64 product = 0;
    if (drop > 0) {
        if (!FixedCheckedMulScaleDown(x, y, drop, product))
            return false;
    } else if (!FixedCheckedMul(x, y, product) || !FixedCheckedScaleUp(product, -drop, product)) {
        // Fewer decimals than the fee shows: the product is scaled up, never shown unscaled.
        return false;
    }
    amount = product;
    return true;
}
