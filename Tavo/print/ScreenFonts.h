#pragma once
// The font families of the screen, one name per family (code page 936), in the order the system
// reports them: what the designer's font lists offer after their fixed entries.

#include "platform/base/CString.h"

#include <vector>

[[nodiscard]] std::vector<CString> ScreenFontFamilies();
