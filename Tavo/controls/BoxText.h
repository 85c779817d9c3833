#pragma once
// What the painted question and warning boxes share: their text font and layout, their
// rounded window and their compiled-in templates.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"

class CDC;
class CFont;
class CWnd;

// "微软雅黑", 24 pixels, weight 600.
void CreateBoxFont(CFont& font);
// The word-wrapped text block measured against the client area, placed centred above the
// bottom 60 pixels.
[[nodiscard]] CRect MeasureBoxText(CDC* dc, const CString& text, const CRect& client);
void DrawBoxText(CDC* dc, const CString& text, const CRect& client);
// A rounded window region over the client area (corner ellipse 16 x 16).
void RoundBoxWindow(CWnd* wnd);
// Registers the templates of the question box (3000), the warning box (342) and the exit
// question (1299) unless the resource table already has them.
void RegisterBoxTemplates();
