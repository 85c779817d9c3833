#pragma once
// What the painted question and warning boxes share: their text font and layout, their face
// and their compiled-in templates (a framed window titled with the program's name).

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CDC;
class CFont;
class CWnd;

// "微软雅黑", 24 pixels, weight 600.
void CreateBoxFont(CFont& font);
// The word-wrapped text block measured against the client area, placed centred above the
// bottom 60 pixels.
[[nodiscard]] CRect MeasureBoxText(CDC* dc, const CString& text, const CRect& client);
// The text is dark on the window face every other dialog has.
void DrawBoxText(CDC* dc, const CString& text, const CRect& client);
// The client area in the system's face colour.
void FillBoxFace(CDC* dc, const CRect& client);
// Registers the templates of the question box (3000), the warning box (342) and the exit
// question (1299) unless the resource table already has them.
void RegisterBoxTemplates();
