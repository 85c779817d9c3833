#pragma once
// Display forms of fee, money and price texts. The session's options come in as arguments so
// that the dialog base and the control model share one implementation.

#include "platform/base/CString.h"

// The text with exactly n fraction digits: a point added when missing, further digits cut
// (never rounded), missing ones padded with "0"; the empty text becomes "." and n zeros.
CString FillDecimals(const CString& text, int n);
// The first 30 characters without redundant zeros; a zero amount becomes the empty text.
CString TrimAmountText(const CString& text);
// Always two fraction digits (money items that carry the two-decimal flag); the empty text
// shows as ".00".
CString PadTwoDecimals(const CString& text);
// A fee with `decimals` digits when fillZero is on and decimals > 0, else trimmed.
CString PadFeeText(const CString& text, int decimals, bool fillZero);
// A price: empty when it is zero at its precision (2 when priceDecimals is 0), else filled to
// priceDecimals digits when fillZero is on and priceDecimals > 0, else trimmed.
CString PadPriceText(const CString& text, int priceDecimals, bool fillZero);
