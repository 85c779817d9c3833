// Printed values fitted to their boxes (see the header).

#include "Tavo/framework/print/PrintTextFit.h"

#include "Tavo/framework/print/PrintDrawing.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"

#include <algorithm>

namespace print_draw
{

namespace
{

// The single line wrapped inside the box, placed as the alignment word places it; false when
// the lines do not fit (a word longer than the box, or more lines than its height holds).
bool DrawWrapped(CDC* dc, const CString& text, const CRect& box, UINT format, UINT align)
{
    const UINT wrapped = (format & ~(DT_SINGLELINE | DT_VCENTER | DT_BOTTOM)) | DT_WORDBREAK | DT_EDITCONTROL;
    CRect measured(box.left, box.top, box.right, box.top);
    dc->DrawText(text, &measured, wrapped | DT_CALCRECT);
    if (measured.Width() > box.Width() || measured.Height() > box.Height())
        return false;
    CRect lines = box;
    if (align & kAlignBottom)
        lines.top = box.bottom - measured.Height();
    else if (!(align & kAlignTop))
        lines.top = box.top + (box.Height() - measured.Height()) / 2;
    lines.bottom = lines.top + measured.Height();
    dc->DrawText(text, &lines, wrapped);
    return true;
}

} // namespace

void DrawFittedText(CDC* dc, const CString& text, CRect box, UINT format, UINT align)
{
    const bool plainLine = (format & DT_SINGLELINE) != 0 && !(align & kAlignVertical) &&
                           !((align & kAlignSuperscripts) && text.Find('^') >= 0);
    if (!plainLine || text.IsEmpty() || box.Width() <= 0) {
        DrawMarkedText(dc, text, box, format, align);
        return;
    }
    const CSize extent = dc->GetTextExtent(text);
    if (extent.cx <= box.Width()) {
        DrawMarkedText(dc, text, box, format, align);
        return;
    }
    if (extent.cy > 0 && box.Height() >= 2 * extent.cy && DrawWrapped(dc, text, box, format, align))
        return;
    CFont* current = dc->GetCurrentFont();
    LOGFONT description{};
    if (current == nullptr || current->GetLogFont(&description) == 0) {
        DrawMarkedText(dc, text, box, format, align);
        return;
    }
    const int height = description.lfHeight < 0 ? -description.lfHeight : description.lfHeight;
    const int smallest = MulDiv(kSmallestFittedPoints, dc->GetDeviceCaps(LOGPIXELSY), 72);
    // One unit under the share, so that rounding in the smaller font's widths still fits.
    const int fitted =
        std::max(smallest, static_cast<int>(static_cast<long long>(height) * box.Width() / extent.cx) - 1);
    description.lfHeight = description.lfHeight < 0 ? -fitted : fitted;
    description.lfWidth = 0;
    CFont smaller;
    if (fitted >= height || !smaller.CreateFontIndirect(&description)) {
        DrawMarkedText(dc, text, box, format, align);
        return;
    }
    FontScope scope(dc, &smaller);
    DrawMarkedText(dc, text, box, format, align);
}

} // namespace print_draw
