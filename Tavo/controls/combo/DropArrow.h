#pragma once
// The down arrow of drop-down fields: image 9 of the shared icon strip, or, while the strip
// has no such image, a grey triangle of the same size drawn in its place.

#include "platform/base/Geometry.h"

class CDC;
class CImageList;

void DrawDropArrow(CDC* dc, const CRect& square, CImageList& icons);
