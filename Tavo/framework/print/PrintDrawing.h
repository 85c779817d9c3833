#pragma once
// Drawing helpers the print engine's page driver, element renderer and list printers share:
// template units to device units, the paper text format of an alignment word, fonts made for
// one call and the ruled lines of printed tables.

#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiFont.h"

class CDC;
class CControlItem;

namespace print_draw
{

// The DrawText format of an alignment word on paper.
[[nodiscard]] UINT PrintTextFormat(UINT align);
// A template length (tenths of a millimetre) in device units, truncated.
[[nodiscard]] inline int ToDevice(int v, double s)
{
    return static_cast<int>(v * s / 10);
}
// A device length back in template units, truncated; the length itself without a scale.
[[nodiscard]] inline int ToTemplate(int v, double s)
{
    return s != 0 ? static_cast<int>(v * 10 / s) : v;
}
// A template rectangle in device units, moved by the origin.
[[nodiscard]] CRect ToDevice(const CRect& r, int originX, int originY, double sx, double sy);
void Outline(CDC* dc, const CRect& r);
void Line(CDC* dc, int x1, int y1, int x2, int y2);
// A text standing upright in a column one character wide at the side the alignment names,
// centred in height unless the alignment says top or bottom.
void DrawVerticalText(CDC* dc, const CString& text, CRect box, UINT align);
// A text by its alignment word: upright, with raised marks ("m^3"), or plain.
void DrawMarkedText(CDC* dc, const CString& text, CRect box, UINT format, UINT align);
// The list caption of a printed table: its caption rectangle with a millimetre's inset on the
// aligned sides, upright when the alignment says so.
void DrawListCaption(CDC* dc, const CControlItem* list, int originX, int originY, double sx, double sy);

// The page mark "第 n 页" of a place ("left_top", "top", "right_top", "left_bottom", "bottom",
// "right_bottom") across a band of template units: 20 mm at the named side, or the whole band;
// false for any other place.
[[nodiscard]] bool MakePageMark(CControlItem& mark, const CString& place, int pageNumber, int left,
                                int right);

// A print font: face, size and weight from the element's fields, each empty one from the
// layout's, then the defaults.
struct PrintFontStyle {
    CString face;
    int size = 0;
    int weight = 0;
};
[[nodiscard]] PrintFontStyle ResolveFont(const CControlItem* element, const CControlItem* layout,
                                         bool caption, int defaultSize);
void MakePrintFont(CFont& font, CDC* dc, const PrintFontStyle& style, bool italic);

// Selects a font (or any GDI object) for a scope.
class FontScope
{
  public:
    FontScope(CDC* dc, CFont* font);
    ~FontScope();
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

  private:
    CDC* m_dc;
    CFont* m_old;
};

} // namespace print_draw
