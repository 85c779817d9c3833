#pragma once
// The button bitmaps all push buttons share; a slot stays without a bitmap until the first
// button that needs it loads it.

#include "platform/gdi/GdiBitmap.h"

inline constexpr int kPushButtonBitmapCount = 5;

extern CBitmap thePushButtonBitmaps[kPushButtonBitmapCount];
