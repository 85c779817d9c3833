/*
 * Lays out and paints one status tile. LayoutLines turns the tile's size, line count and picture
 * width into line rectangles and font heights, all relative to the tile's own corner; Draw relies
 * on them, so it must run after the layout. Draw composes everything in memory and copies the
 * finished tile once, which avoids flicker.
 */
#include "Tavo/workspace/HomeTile.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"

namespace
{

// One text centred on one line in the rectangle, in the tile font at the height.
void DrawLineText(CDC& dc, const CString& text, CRect rect, int height)
{
    CFont font;
    font.CreateFont(height, 0, 0, 0, 600, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "微软雅黑");
    CFont* old = dc.SelectObject(&font);
    dc.DrawText(text, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    // The font must leave the DC before its destructor deletes it.
    dc.SelectObject(old);
}

} // namespace

// Needs rect and lineCount set. A 220 x 110 tile with a 60 px picture gets lines from x 75 to 215;
// three lines stand at 10-40, 40-70 and 70-100, two at 10-45 and 65-100.
void HomeTile::LayoutLines(int pictureWidth)
{
    const int tw = rect.Width();
    const int th = rect.Height();
    const int left = pictureWidth + tw / 20 + 4;
    const int right = tw - tw / 40;
    int rows[3][2] = {};
    int valueHeight = 40;
    int labelHeight = 30;
    if (lineCount == 1) {
        rows[0][0] = 0;
        rows[0][1] = th;
    } else if (lineCount == 2) {
        const int e = (th - 20) / 2;
        rows[0][0] = 10;
        rows[0][1] = e;
        rows[1][0] = e + 20;
        rows[1][1] = 2 * e + 10;
        valueHeight = 26;
        labelHeight = 20;
    } else {
        const int e = (th - 20) / 3;
        for (int i = 0; i < 3; ++i) {
            rows[i][0] = i * e + 10;
            rows[i][1] = (i + 1) * e + 10;
        }
        valueHeight = 24;
        labelHeight = 18;
    }
    for (int i = 0; i < lineCount && i < 3; ++i) {
        lines[i].rect = CRect(left, rows[i][0], right, rows[i][1]);
        lines[i].valueFontHeight = valueHeight;
        lines[i].labelFontHeight = labelHeight;
    }
}

void HomeTile::Draw(CDC* dc) const
{
    if (dc == nullptr || rect.IsRectEmpty())
        return;
    const int tw = rect.Width();
    const int th = rect.Height();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap buffer;
    buffer.CreateCompatibleBitmap(dc, tw, th);
    CBitmap* oldBuffer = memory.SelectObject(&buffer);
    memory.FillSolidRect(0, 0, tw, th, background);

    CBitmap art;
    // A tile whose picture is 0 or fails to load is still drawn, just without the art.
    if (picture != 0 && art.LoadBitmap(picture)) {
        BITMAP info{};
        art.GetBitmap(&info);
        CDC artDc;
        artDc.CreateCompatibleDC(dc);
        CBitmap* oldArt = artDc.SelectObject(&art);
        memory.BitBlt(tw / 20, (th - info.bmHeight) / 2, info.bmWidth, info.bmHeight, &artDc, 0, 0, SRCCOPY);
        artDc.SelectObject(oldArt);
    }
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(kPaletteTileText);
    for (int i = 0; i < lineCount && i < 3; ++i) {
        const HomeTileLine& line = lines[i];
        CRect labelRect = line.rect;
        // The label takes the right labelWidth pixels of the line and the value what is left of
        // it. An empty value leaves the label alone.
        labelRect.left = labelRect.right - labelWidth;
        DrawLineText(memory, line.label, labelRect, line.labelFontHeight);
        if (!line.value.IsEmpty()) {
            CRect valueRect = line.rect;
            valueRect.right = labelRect.left;
            DrawLineText(memory, line.value, valueRect, line.valueFontHeight);
        }
    }
    dc->BitBlt(rect.left, rect.top, tw, th, &memory, 0, 0, SRCCOPY);
    // The bitmap is deselected before both objects go out of scope, since GDI does not delete a
    // bitmap still selected in a DC.
    memory.SelectObject(oldBuffer);
}
