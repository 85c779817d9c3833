#pragma once
// Display forms of fee and price texts. The session's options come in as arguments so that the
// dialog base and the control model share one implementation; the digits themselves follow the
// money text rule (src/numbers/MoneyText.h).

#include "platform/base/CString.h"

// A fee with `decimals` digits cut or padded when fillZero is on and decimals > 0, else trimmed.
CString PadFeeText(const CString& text, int decimals, bool fillZero);
// A price: empty when it is zero at its precision (2 when priceDecimals is 0), else filled to
// priceDecimals digits when fillZero is on and priceDecimals > 0, else trimmed.
CString PadPriceText(const CString& text, int priceDecimals, bool fillZero);
