/*
 * Draws the arrow of a drop-down field centred in the given square, from the icon list when it
 * holds that image and as a polygon otherwise.
 */
#include "Tavo/controls/combo/DropArrow.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiPen.h"

void DrawDropArrow(CDC* dc, const CRect& square, CImageList& icons)
{
    constexpr int kArrowImage = 9;
    const CPoint centre = square.CenterPoint();
    if (icons.GetSafeHandle() != nullptr && icons.GetImageCount() > kArrowImage) {
        // Moving back by 8 centres a 16 by 16 image.
        icons.Draw(dc, kArrowImage, CPoint(centre.x - 8, centre.y - 8), ILD_TRANSPARENT);
        return;
    }
    const POINT triangle[3] = {
        {centre.x - 4, centre.y - 2}, {centre.x + 4, centre.y - 2}, {centre.x, centre.y + 3}};
    CBrush grey(kPaletteGrey128Fill);
    CPen pen(PS_SOLID, 1, kPaletteGrey128Line);
    CBrush* oldBrush = dc->SelectObject(&grey);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->Polygon(triangle, 3);
    // The old pen and brush go back into the DC before the local ones are destroyed at the end of
    // the function, since a selected GDI object must not be deleted.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
