#pragma once
// Font heights of the program's screens, which are laid out at 96 logical dots per inch.

#include "platform/base/WinTypes.h"

// The LOGFONT height (negative: the character height) of a font of the given points.
[[nodiscard]] inline int PointsToHeight(int points)
{
    return -MulDiv(points, 96, 72);
}
