#pragma once
// A printed value kept inside its box: a form printed as it shows on screen, or a template drawn
// by hand, gives a value the box it has, and a long name or address would run over the next
// field or be cut at the box's edge.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CDC;

namespace print_draw
{

// The smallest print size a value is made smaller to, in points: below it a value is no longer
// read on paper, and it is cut at its box instead.
inline constexpr int kSmallestFittedPoints = 5;

// Draws a text by its alignment word, as DrawMarkedText does, in the box whole: a single line
// wider than the box breaks into lines when the box holds them, otherwise it prints in the font
// selected into dc made smaller by as much as it is too wide.
void DrawFittedText(CDC* dc, const CString& text, CRect box, UINT format, UINT align);

} // namespace print_draw
