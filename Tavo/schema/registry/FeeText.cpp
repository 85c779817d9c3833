#include "Tavo/schema/registry/FeeText.h"

#include "src/numbers/FixedPoint.h"

#include <string>

CString FillDecimals(const CString& text, int n)
{
    std::string result = text.str();
    size_t dot = result.find('.');
    if (dot == std::string::npos) {
        dot = result.size();
        result += '.';
    }
    result.resize(dot + 1 + static_cast<size_t>(n < 0 ? 0 : n), '0');
    return CString(result);
}

CString TrimAmountText(const CString& text)
{
    char buffer[31] = {};
    text.str().copy(buffer, sizeof(buffer) - 1);
    TrimNumberZeros(buffer);
    return CString(buffer);
}

CString PadTwoDecimals(const CString& text)
{
    return FillDecimals(text, 2);
}

CString PadFeeText(const CString& text, int decimals, bool fillZero)
{
    if (fillZero && decimals > 0)
        return FillDecimals(text, decimals);
    return TrimAmountText(text);
}

CString PadPriceText(const CString& text, int priceDecimals, bool fillZero)
{
    if (ParseFixedPoint(text.str(), priceDecimals == 0 ? 2 : priceDecimals) == 0)
        return {};
    if (fillZero && priceDecimals > 0)
        return FillDecimals(text, priceDecimals);
    return TrimAmountText(text);
}
