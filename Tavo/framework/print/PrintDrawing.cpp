// Drawing helpers of the print engine (see the header).

#include "Tavo/framework/print/PrintDrawing.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDC.h"

namespace print_draw
{

// Right is tested before left, so an alignment word carrying both prints to the right, and one
// carrying neither is centred.
UINT PrintTextFormat(UINT align)
{
    UINT format = DT_NOPREFIX;
    if (align & kAlignRight)
        format |= DT_RIGHT;
    else if (align & kAlignLeft)
        format |= DT_LEFT;
    else
        format |= DT_CENTER;
    // Top adds no flag because it is DrawText's default. Text that names no height position is
    // centred only when it is a single line, since DT_VCENTER has no effect without DT_SINGLELINE;
    // multi-line text then starts at the top of its box.
    if (!(align & kAlignTop)) {
        if (align & kAlignBottom)
            format |= DT_BOTTOM;
        else if (!(align & kAlignMultiLine))
            format |= DT_VCENTER | DT_SINGLELINE;
    }
    // DT_EDITCONTROL makes DrawText leave out a last line that fits only in part, instead of
    // printing it cut through.
    if (align & kAlignMultiLine)
        return format | DT_EDITCONTROL | DT_WORDBREAK;
    return format | DT_SINGLELINE;
}

CRect ToDevice(const CRect& r, int originX, int originY, double sx, double sy)
{
    // Each edge is scaled and truncated by itself, never as left plus width, so two rectangles
    // sharing a template edge share the device edge too. With 8 units to the millimetre and an
    // origin of 20, an edge at 125 lands on 125 * 8 / 10 + 20 = 120.
    return CRect(ToDevice(r.left, sx) + originX, ToDevice(r.top, sy) + originY,
                 ToDevice(r.right, sx) + originX, ToDevice(r.bottom, sy) + originY);
}

void Outline(CDC* dc, const CRect& r)
{
    // LineTo stops short of its end point, so each side starts on the corner the previous one left
    // undrawn; the last side ends at the pixel the first began with.
    dc->MoveTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    dc->LineTo(r.left, r.top);
}

void Line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

void DrawVerticalText(CDC* dc, const CString& text, CRect box, UINT align)
{
    // The width comes from the font selected in dc at this moment, so the print font must be
    // selected before the call.
    const int column = dc->GetTextExtent("你").cx + 4;
    if (align & kAlignLeft)
        box.right = box.left + column;
    else if (align & kAlignRight)
        box.left = box.right - column;
    else {
        // A box 100 wide with a column of 20 moves its left side by 40 and ends 60 from the old
        // left. The right side must be set after this line, as the width is read from it.
        box.left += (box.Width() - column) / 2;
        box.right = box.left + column;
    }
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    if (align & kAlignBottom)
        format |= DT_BOTTOM;
    else if (!(align & kAlignTop)) {
        // DT_CALCRECT rewrites the rectangle it is given and draws nothing, hence the copy. A text
        // 60 high in a box of 100 starts 20 lower.
        CRect measured = box;
        dc->DrawText(text, &measured, format | DT_CALCRECT);
        box.top += (box.Height() - measured.Height()) / 2;
    }
    dc->DrawText(text, &box, format);
}

void DrawMarkedText(CDC* dc, const CString& text, CRect box, UINT format, UINT align)
{
    // Upright text wins over raised marks and ignores the caller's format, as DrawVerticalText
    // builds its own from align.
    if (align & kAlignVertical) {
        DrawVerticalText(dc, text, box, align);
        return;
    }
    if (!(align & kAlignSuperscripts) || text.Find('^') < 0) {
        dc->DrawText(text, &box, format);
        return;
    }
    CMyDialog::DrawSuperscriptText(dc, text, box, format);
}

void DrawListCaption(CDC* dc, const CControlItem* list, int originX, int originY, double sx, double sy)
{
    CRect box = ToDevice(list->name_rc, originX, originY, sx, sy);
    const UINT align = list->namealign;
    // The scale is device units per millimetre, so its whole part is the inset: 11 units at 11.8.
    const int mm = static_cast<int>(sx);
    if (align & kAlignLeft)
        box.left += mm;
    else if (align & kAlignRight)
        box.right -= mm;
    // The inset is a horizontal millimetre in both directions, as tables always measured it.
    if (align & kAlignTop)
        box.top += mm;
    else if (align & kAlignBottom)
        box.bottom -= mm;
    DrawMarkedText(dc, list->displayname, box, PrintTextFormat(align), align);
}

bool MakePageMark(CControlItem& mark, const CString& place, int pageNumber, int left, int right)
{
    const bool leftSide = place == "left_top" || place == "left_bottom";
    const bool rightSide = place == "right_top" || place == "right_bottom";
    // Rejected before mark is touched, so the caller's element stays as it was when the result is
    // false.
    if (!leftSide && !rightSide && place != "top" && place != "bottom")
        return false;
    mark.name = "page_numbers";
    mark.type = "text";
    mark.displayname.Format("第 %d 页", pageNumber);
    mark.name_font_name = "微软雅黑";
    mark.name_font_size = 10;
    mark.name_font_weight = 450;
    mark.namealign = leftSide ? 0x14000000 : rightSide ? 0x24000000 : 0x44000000;
    // A band from 100 to 2000 gives 100 to 300 on the left, 1800 to 2000 on the right and the full
    // band in the middle. The top and bottom are not set here; the caller has to place the mark in
    // height.
    mark.name_rc.left = rightSide ? right - 200 : left;
    mark.name_rc.right = leftSide ? left + 200 : right;
    return true;
}

PrintFontStyle ResolveFont(const CControlItem* element, const CControlItem* layout, bool caption,
                           int defaultSize)
{
    PrintFontStyle style;
    style.face = caption ? element->name_font_name : element->value_font_name;
    style.size = caption ? element->name_font_size : element->value_font_size;
    style.weight = caption ? element->name_font_weight : element->value_font_weight;
    // The fields fall back one by one, so an element that names just a face still takes its size
    // and weight from the layout. A size of 300 is not zero, so it skips the layout's size and
    // ends at defaultSize below.
    if (layout != nullptr) {
        if (style.face.IsEmpty())
            style.face = caption ? layout->name_font_name : layout->value_font_name;
        if (style.size == 0)
            style.size = caption ? layout->name_font_size : layout->value_font_size;
        if (style.weight == 0)
            style.weight = caption ? layout->name_font_weight : layout->value_font_weight;
    }
    if (style.face.IsEmpty())
        style.face = "微软雅黑";
    // Template sizes beyond 200 points are not a font anyone designed.
    if (style.size <= 0 || style.size > 200)
        style.size = defaultSize;
    return style;
}

void MakePrintFont(CFont& font, CDC* dc, const PrintFontStyle& style, bool italic)
{
    // The negative height asks for the character height without the internal leading. A point is
    // 1/72 inch, so 10 points at 300 dots per inch become -42.
    font.CreateFont(-MulDiv(style.size, dc->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, style.weight,
                    italic ? TRUE : FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_STROKE_PRECIS,
                    CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH, style.face);
}

// The font must outlive the scope: declare it before the FontScope, so that it is deselected
// before it is destroyed. Nested scopes on one dc have to end in reverse order.
FontScope::FontScope(CDC* dc, CFont* font) : m_dc(dc), m_old(dc->SelectObject(font))
{
}

FontScope::~FontScope()
{
    m_dc->SelectObject(m_old);
}

} // namespace print_draw
