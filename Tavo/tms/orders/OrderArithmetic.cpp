#include "Tavo/tms/orders/OrderArithmetic.h"

#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

std::optional<INT64> OrderFreight(const std::string& priceType, const std::string& price,
                                  const std::string& quantity, const OrderPrecisions& precisions)
{
    const int pd = std::clamp(precisions.price, 0, 4);
    const int fd = std::clamp(precisions.fee, 0, 6);
    const INT64 unitPrice = ParseFixedPoint(price, pd);
    INT64 raw = 0;
    if (priceType == "piece") {
        // Leading digits only: "12abc" is 12 pieces.
        if (!FixedCheckedMul(unitPrice, AtoiClamp(quantity.c_str()), raw))
            return std::nullopt;
    } else if (priceType == "weight" || priceType == "volume") {
        const int qd = std::clamp(priceType == "weight" ? precisions.weight : precisions.volume, 0, 6);
        if (!FixedCheckedMulScaleDown(unitPrice, ParseFixedPoint(quantity, qd), qd, raw))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    INT64 scaled = 0;
    if (!FixedCheckedScaleUp(raw, fd, scaled))
        return std::nullopt;
    return FixedScaleDown(scaled, pd);
}

std::string OrderAmountText(INT64 amount, int decimals)
{
    return FixedPlacesText(amount, std::clamp(decimals, 0, 6));
}

std::string OrderDrumPieces(const std::string& vat, const std::string& keg)
{
    const long long sum = static_cast<long long>(AtoiClamp(vat.c_str())) + AtoiClamp(keg.c_str());
    const int pieces = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    char text[16];
    std::snprintf(text, sizeof text, "%d", pieces);
    return text;
}
