#pragma once
// Named button styles, the font recipe of the whole interface and the caption-size rule of the
// font-size setting.

#include "Tavo/controls/FontHeight.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CFont;

// Sets the item's caption font and colours from the named style (unknown names get the last
// row of the table).
void ApplyButtonStyle(const char* styleName, CControlItem& item);
// The font-size setting, or (settings 1 and 2) the caption size raised by 2 when positive.
[[nodiscard]] int BumpCaptionFontSize(const CControlItem& item);
// Creates font as the interface makes every font: GB2312, stroke precision, draft quality,
// variable-pitch Swiss face, height -MulDiv(points, 96, 72). Empty face: "微软雅黑".
BOOL CreateRecipeFont(CFont& font, int points, int weight, const char* faceName = nullptr);
