#include "Tavo/schema/registry/FeeText.h"

#include "src/numbers/FixedPoint.h"
#include "src/numbers/MoneyText.h"

namespace
{

// The form of the fee setting: its digits kept when zeros are filled, else trimmed.
MoneyTextForm FeeSettingForm(int decimals, bool fillZero)
{
    return {decimals, fillZero && decimals > 0 ? MoneyPlaces::CutOrPadded : MoneyPlaces::Trimmed};
}

} // namespace

CString PadFeeText(const CString& text, int decimals, bool fillZero)
{
    return CString(MoneyText(text.str(), FeeSettingForm(decimals, fillZero)));
}

CString PadPriceText(const CString& text, int priceDecimals, bool fillZero)
{
    if (ParseFixedPoint(text.str(), priceDecimals == 0 ? 2 : priceDecimals) == 0)
        return {};
    return CString(MoneyText(text.str(), FeeSettingForm(priceDecimals, fillZero)));
}
