/*
 * Multiplies decimal texts as scaled 64-bit integers: the decimals of both factors add up to those
 * of the product, and a product that does not fit is refused rather than wrapped.
 */
#include "Tavo/tms/support/PolicyPremium.h"

#include "src/numbers/FixedPoint.h"

bool CalcGoodsPremiumText(const std::string& amount, const std::string& rate, std::string& premium)
{
    if (rate.empty())
        return false;
    INT64 product = 0;
    // Four decimals times three decimals: the premium with seven.
    if (!FixedCheckedMul(ParseFixedPoint(amount, 4), ParseFixedPoint(rate, 3), product))
        return false;
    // Amount 50 and rate 2.5 give 500000 x 2500 = 1250000000, which reads as 125.
    premium = FixedToString(product, 7);
    return true;
}

bool CalcLiabilityPremiumText(const std::string& freight, const std::string& rate, const std::string& minimum,
                              const std::string& price, std::string& premium)
{
    const INT64 r = ParseFixedPoint(rate, 4);
    INT64 p = 0;
    if (r > 0) {
        // Four decimals each: the product read with ten is freight x rate / 100.
        if (!FixedCheckedMul(ParseFixedPoint(freight, 4), r, p))
            return false;
        const INT64 m = ParseFixedPoint(minimum, 10);
        // Freight 8000 at 0.5 gives 40; a minimum of 50 makes it 50.
        if (p < m)
            p = m;
    } else {
        p = ParseFixedPoint(price, 10);
    }
    premium = FixedToString(p, 10);
    return true;
}

bool IsBelowMinimumPremium(const std::string& premium, const std::string& minimum)
{
    // At two decimals 49.996 equals 50 and is not below it.
    return ParseFixedPoint(premium, 2) < ParseFixedPoint(minimum, 2);
}
