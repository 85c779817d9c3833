#pragma once
// Text extents on paper: how wide a text prints, in template units (tenths of a millimetre), in
// an element's value font and caption font, so that a built-in layout can give its texts the
// room they take.

#include "Tavo/framework/print/PrintDrawing.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiFont.h"

class CDC;

class CPrintTextMeasure
{
  public:
    CPrintTextMeasure(const print_draw::PrintFontStyle& value, const print_draw::PrintFontStyle& caption);
    CPrintTextMeasure(const CPrintTextMeasure&) = delete;
    CPrintTextMeasure& operator=(const CPrintTextMeasure&) = delete;
    ~CPrintTextMeasure();

    // The printed width of a text; 0 for an empty one or without a screen to measure on.
    [[nodiscard]] int Width(const CString& text, bool caption);
    // The height of a printed line of text; 0 without a screen to measure on.
    [[nodiscard]] int LineHeight(bool caption);

  private:
    HDC m_screen;
    CDC* m_dc;
    CFont m_value;
    CFont m_caption;
};
