// Number readers of the order-form computations.

#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "src/numbers/FixedPoint.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// Reads order-form texts into 64-bit integers and does the scaling and rate arithmetic on those
// integers. A fixed-point value doesn't carry its number of decimals, so callers must pass the
// count it was read with. The functions returning bool report failure that way, and their result
// may only be used after true.
INT64 LeadingWholeNumber(const CString& text)
{
    // strtoll reads exactly the C library's leading number and saturates instead of wrapping.
    errno = 0;
    return std::strtoll(text.GetString(), nullptr, 10);
}

CString WithoutPercent(const CString& text)
{
    CString plain = text;
    plain.Remove('%');
    return plain;
}

bool RateInTenths(const CString& text, INT64& tenths)
{
    // Read with six decimals, then cut to tenths: the rate is never rounded up.
    INT64 micro = 0;
    if (!ParseFixedPointChecked(WithoutPercent(text).GetString(), 6, micro))
        return false;
    // 6.55 is held as 6550000 and becomes 65; the division drops the rest toward zero, so -6.55
    // gives -65.
    tenths = micro / 100000;
    return true;
}

bool RescaleFixed(INT64 value, int from, int to, INT64& result)
{
    if (from > to) {
        result = FixedScaleDown(value, from - to);
        return true;
    }
    return FixedCheckedScaleUp(value, to - from, result);
}

bool ProductAt(INT64 value, int aDecimals, INT64 factor, int bDecimals, int target, INT64& result)
{
    const int decimals = aDecimals + bDecimals;
    if (decimals >= target)
        return FixedCheckedMulScaleDown(value, factor, decimals - target, result);
    INT64 product = 0;
    return FixedCheckedMul(value, factor, product) && FixedCheckedScaleUp(product, target - decimals, result);
}

bool ApplyRateTenths(INT64 base, INT64 tenths, INT64& result)
{
    INT64 factor = 0;
    INT64 scaled = 0;
    if (!FixedCheckedAdd(1000, tenths, factor) || !FixedCheckedMul(factor, base, scaled))
        return false;
    // Base 333 with 65 tenths: 1065 * 333 = 354645, cut to 35464, then scaled down to 355.
    result = FixedScaleDown(scaled / 10, 2);
    return true;
}

int SessionPriceDecimals()
{
    return DialogEnvironment().HasSession() ? DialogEnvironment().GetPriceDecimals() : 3;
}

CString CutAndTrimNumber(const std::string& text)
{
    // strncpy writes no terminator when the text has 16 or more characters; the seventeenth zero
    // byte ends it.
    char buffer[17] = {};
    std::strncpy(buffer, text.c_str(), 16);
    TrimNumberZeros(buffer);
    return CString(buffer);
}
