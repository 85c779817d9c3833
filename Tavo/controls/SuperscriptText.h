#pragma once
// Unit names such as "m^3": every character after a caret is drawn raised and smaller.

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CDC;

// One piece of the text: a run on the baseline followed by at most one raised character.
struct SuperscriptSegment {
    std::string text;
    char superscript = 0; // 0: none
};

// Splits the text by the caret rules: "^^" is a literal caret, "^x" raises x, a final caret
// is dropped.
[[nodiscard]] std::vector<SuperscriptSegment> SplitSuperscripts(const char* text);

// Draws the text on one line in the rectangle, clipped, vertically centred, in the DC's font
// and colour; of the format only DT_CENTER and DT_RIGHT count.
void DrawTextWithSuperscripts(CDC* dc, const char* text, const RECT& rect, UINT format);
