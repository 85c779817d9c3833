#pragma once
// Limits a print template from the store or the server is held to before it is printed: no side
// beyond 2 m, no font beyond 200 points, a bounded number of elements.

#include "platform/base/CString.h"

class CControlItem;

// Template units (tenths of a millimetre) of the largest side a template may have.
inline constexpr int kMaxTemplateSide = 20000;
inline constexpr int kMaxTemplateFontSize = 200;
// Elements a template may hold in all; the rest are dropped.
inline constexpr int kMaxTemplateElements = 5000;

// Clamps the template in place: rectangles into +-2 m, row heights into 0..2 m, font sizes
// beyond 200 points to the default, and elements past the limit removed. Returns the number of
// values changed or elements dropped.
int ClampPrintTemplate(CControlItem* root);

// Clamps a designed screen form in place: every rectangle into 0..maxSide pixels, so that no
// window of the form outgrows the screen whatever its template says. Returns the values changed.
int ClampScreenForm(CControlItem* root, int maxSide);

// What one page may hold to be drawn in a bounded time and memory: paper no larger than A0
// (a 2 m square page took 600 MB to draw) and a bounded number of elements (5,000 texts took
// seconds a page). Its pictures are decoded once at the size they print, and none may be larger
// than the pictures' limit in megapixels ([Pictures] max_megapixels).
inline constexpr long long kMaxPageArea = 8410LL * 11890; // square template units: A0
inline constexpr int kMaxPageElements = 1000;

// Why a page of the layout, width x height template units, lies beyond those bounds (a picture
// beyond the limit named), in the user's words; empty when it does not.
CString PageBeyondBounds(const CControlItem* layout, int width, int height);
// The words that refuse such a page, naming its template.
CString PageRefusal(const CString& templateName, const CString& reason);
// The template's name as the user knows it: its stored name, else the print type.
CString PrintTemplateTitle(const CString& printType, const CString& templateId);
