#pragma once
// Limits a print template from the store or the server is held to before it is printed: no side
// beyond 2 m, no font beyond 200 points, a bounded number of elements.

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
