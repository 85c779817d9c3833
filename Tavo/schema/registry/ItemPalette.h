#pragma once
// The colours that the item definitions give themselves, below the controls: part of the one
// palette (Tavo/controls/Palette.h includes this header), named by their role as there.

#include "platform/base/WinTypes.h"

// a "percent" column: the bar of a value above zero, its text, and the bar of one not above zero
inline constexpr COLORREF kPalettePercentBarFill = RGB(0, 255, 0);
inline constexpr COLORREF kPalettePercentBarText = RGB(10, 10, 10);
inline constexpr COLORREF kPalettePercentBarEmpty = RGB(255, 51, 204);
// the value of a template field that may not stay empty
inline constexpr COLORREF kPaletteRequiredValueText = RGB(255, 0, 0);
