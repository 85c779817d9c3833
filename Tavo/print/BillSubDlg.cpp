/*
 * Draws a print layout as a page beneath two rulers and lets the user select, drag, add and delete
 * its items. SetPageSize creates an off-screen bitmap, RenderPage draws the item tree under m_root
 * into it, and painting merely copies it to the window, so a change to an item shows only after
 * Redraw. Item rectangles are in layout units, hit tests work in page pixels, and mouse points and
 * the drag outline are in window pixels, offset by kRulerSize. The host is told of hits, moves,
 * additions and deletions so that its nodes follow the tree.
 */
#include "Tavo/print/BillSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/print/AddSubitemDlg.h"
#include "Tavo/print/FormDesignSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/PaintDC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

// Size of the coordinate read-out and of the bitmap that saves the window beneath it. The box in
// OnMouseMove spells out the same 100 by 40 pixels, so the two must change together.
constexpr int kReadOutWidth = 100;
constexpr int kReadOutHeight = 40;
// A page image beyond this many pixels a side is not drawn: no layout the engine accepts needs it,
// and a hostile screen layout would only cost memory.
constexpr int kMaxPagePixels = 10000;

// Kinds whose children HitTestIn also tries. Children of other kinds, such as list columns, can't
// be picked on the page.
bool CanHoldChildrenHits(const CControlItem* item)
{
    return item->type == ControlKind::Selector || item->type == ControlKind::Table ||
           item->type == ControlKind::Note;
}

// Overwrites the three colours without keeping the old ones. The selection mark lives in the item
// itself, so whoever ends a selection has to set the colours back.
void SetItemColors(CControlItem* item, COLORREF color)
{
    item->text_color = color;
    item->value_color = color;
    item->line_color = color;
}

// Moves all descendants but not the parent. Nested rectangles are page coordinates, not relative
// to their parent, hence the recursion; otherwise inner items would stay behind.
void ShiftBelow(CControlItem* parent, int dx, int dy)
{
    for (CControlItem* child : parent->GetChildren()) {
        child->name_rc.OffsetRect(dx, dy);
        child->value_rc.OffsetRect(dx, dy);
        ShiftBelow(child, dx, dy);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CBillSubDlg, CMyDialog)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CBillSubDlg::CBillSubDlg(CFormDesignSubDlg* host) : CMyDialog(kChildPageTemplateId, nullptr), m_host(host)
{
    // In millimetre mode a unit is a tenth of a millimetre, which makes this default page 210 by
    // 140 mm.
    m_designRect = CRect(0, 0, 2100, 1400);
    // The page renderer looks for the record form of this name; the canvas has none, so the
    // layout shows its own values.
    m_printItemName = "SHIPPING_ORDER";
    m_backgroundColor = kPaletteCanvas;
    m_outlinePen.CreatePen(PS_SOLID, 1, kPaletteGrey192Line);
    m_guidePen.CreatePen(PS_SOLID, 1, kPaletteGrey122Line);
    m_readOutFont.CreatePointFont(120, "Arial");
}

CBillSubDlg::~CBillSubDlg()
{
    // GDI does not delete a bitmap that is still selected into a device context, so the original
    // bitmaps go back before the members are destroyed.
    if (m_oldPageBitmap != nullptr)
        m_pageDC.SelectObject(m_oldPageBitmap);
    if (m_oldSaveBitmap != nullptr)
        m_saveDC.SelectObject(m_oldSaveBitmap);
}

BOOL CBillSubDlg::OnInitDialog()
{
    // Preset page sizes for the screen layouts. They count only while there is no root, because a
    // root brings its own size below.
    if (m_layoutType == "s_order_ui") {
        m_designRect = CRect(0, 0, 1024, 768);
    } else if (m_layoutType == "t_order_ui") {
        m_designRect = CRect(CPoint(0, 0), FitSizeToScreen(1100, 720));
    } else if (m_layoutType == "pickup_ui" || m_layoutType == "delivery_ui") {
        m_designRect = CRect(CPoint(0, 0), FitSizeToScreen(1200, 700));
    }
    CMyDialog::OnInitDialog();
    if (m_root != nullptr)
        SetPageSize(m_root->value_rc.Width(), m_root->value_rc.Height());
    else
        SetPageSize(m_designRect.Width(), m_designRect.Height());
    return TRUE;
}

// Pixels per ten layout units. In millimetre mode, 96 dots per inch give 96 * 10 / 254 = 3.78,
// which is also the pixels per millimetre. Otherwise the factor 10 cancels out in ToPixelsX and a
// unit is one pixel.
double CBillSubDlg::ScaleX() const
{
    if (!m_millimetreMode)
        return 10.0;
    CClientDC screen(nullptr);
    return screen.GetDeviceCaps(LOGPIXELSX) * 10.0 / 254;
}

double CBillSubDlg::ScaleY() const
{
    if (!m_millimetreMode)
        return 10.0;
    CClientDC screen(nullptr);
    return screen.GetDeviceCaps(LOGPIXELSY) * 10.0 / 254;
}

// Truncates toward zero: at 96 dots per inch, 200 units are 75.59 pixels and become 75.
int CBillSubDlg::ToPixelsX(int units) const
{
    return static_cast<int>(units * ScaleX() / 10);
}

int CBillSubDlg::ToPixelsY(int units) const
{
    return static_cast<int>(units * ScaleY() / 10);
}

// Converts each edge on its own, so boxes that share an edge in units still share it in pixels.
// Widths may differ by a pixel for it: at 96 dots per inch, units 0 to 100 become 0 to 37 and 100
// to 200 become 37 to 75.
CRect CBillSubDlg::ToPixels(const CRect& units) const
{
    return CRect(ToPixelsX(units.left), ToPixelsY(units.top), ToPixelsX(units.right),
                 ToPixelsY(units.bottom));
}

// Takes layout units. Without a window it only records the sizes; OnInitDialog calls it again once
// there is one. With a window it rebuilds both bitmaps, draws the page and asks the scroll host
// for a new layout.
void CBillSubDlg::SetPageSize(int width, int height)
{
    m_designRect = CRect(0, 0, width, height);
    m_pageWidth = m_millimetreMode ? ToPixelsX(width) : width;
    m_pageHeight = m_millimetreMode ? ToPixelsY(height) : height;
    // Limits just the picture. m_designRect and the root keep the full size in units.
    m_pageWidth = std::clamp(m_pageWidth, 0, kMaxPagePixels);
    m_pageHeight = std::clamp(m_pageHeight, 0, kMaxPagePixels);
    if (m_root != nullptr)
        m_root->value_rc = CRect(0, 0, width, height);
    if (GetSafeHwnd() == nullptr)
        return;

    // Both bitmaps must leave their device contexts before they can be deleted. The null pointers
    // set afterwards mean "no bitmap", which RenderPage and OnPaintDialog test, so a failed
    // creation below leaves an empty canvas.
    if (m_oldPageBitmap != nullptr)
        m_pageDC.SelectObject(m_oldPageBitmap);
    if (m_oldSaveBitmap != nullptr)
        m_saveDC.SelectObject(m_oldSaveBitmap);
    m_oldPageBitmap = nullptr;
    m_oldSaveBitmap = nullptr;
    m_pageBitmap.DeleteObject();
    m_saveBitmap.DeleteObject();
    m_pageDC.DeleteDC();
    m_saveDC.DeleteDC();
    // Bitmaps are made compatible with the window, not with the new memory context, which starts
    // out monochrome. A side of zero is raised to 1, as GDI would otherwise return a monochrome
    // bitmap.
    CClientDC windowDC(this);
    if (m_pageDC.CreateCompatibleDC(&windowDC) &&
        m_pageBitmap.CreateCompatibleBitmap(&windowDC, std::max(m_pageWidth, 1), std::max(m_pageHeight, 1)))
        m_oldPageBitmap = m_pageDC.SelectObject(&m_pageBitmap);
    if (m_saveDC.CreateCompatibleDC(&windowDC) &&
        m_saveBitmap.CreateCompatibleBitmap(&windowDC, kReadOutWidth, kReadOutHeight))
        m_oldSaveBitmap = m_saveDC.SelectObject(&m_saveBitmap);

    RenderPage();
    Invalidate();
    m_requestedWidth = m_pageWidth + kRulerSize;
    m_requestedHeight = m_pageHeight + kRulerSize;
    m_initialWidth = m_requestedWidth;
    m_initialHeight = m_requestedHeight;
    // The scroll host is two levels up, beyond the viewport. The message is posted, so the host
    // handles it after this method has returned with the new sizes in place.
    if (CWnd* viewport = GetParent(); viewport != nullptr) {
        if (CWnd* scrollHost = viewport->GetParent(); scrollHost != nullptr)
            scrollHost->PostMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
    }
}

// While the root is selected, its name_rc, if not empty, is taken as the wanted page size;
// SetPageSize then writes that size into value_rc.
void CBillSubDlg::RefreshLayout()
{
    if (m_root != nullptr && m_selected == m_root) {
        const CRect& caption = m_root->name_rc;
        if (caption.Width() > 0 && caption.Height() > 0)
            SetPageSize(caption.Width(), caption.Height());
        else
            SetPageSize(m_root->value_rc.Width(), m_root->value_rc.Height());
    }
    Redraw();
}

void CBillSubDlg::Redraw()
{
    RenderPage();
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

// Draws into the memory bitmap and does nothing until SetPageSize has made one. Without a root the
// page stays blank.
void CBillSubDlg::RenderPage()
{
    if (m_oldPageBitmap == nullptr)
        return;
    ++m_renderCount;
    const CRect page(0, 0, m_pageWidth, m_pageHeight);
    m_pageDC.FillSolidRect(&page, kPaletteBillPageBack);
    if (m_root == nullptr)
        return;
    if (!m_millimetreMode) {
        PlaceItemScaled(1.0, 1.0, m_root);
        m_root->bk_color = kPaletteBillPageBack;
        RenderNote(&m_pageDC, m_root);
        return;
    }
    // The selection is drawn on top in red; under it, the item takes plain black, so that its
    // red does not carry over to the items drawn after it.
    const bool selected = m_selected != nullptr && m_selected != m_root;
    if (selected)
        SetItemColors(m_selected, 0);
    PrintTemplatePage(&m_pageDC, m_layoutType, 0, 0, 0, m_root, 0, 0, 0, nullptr, nullptr, 1, 1);
    if (selected)
        SetItemColors(m_selected, kPaletteBillSelectedText);
    if (selected) {
        // The selection once more on top, in its own (red) colours.
        const double sx = m_pageDC.GetDeviceCaps(LOGPIXELSX) * 10.0 / 254;
        // Dots per inch come from the page's own context, since that is where the element is
        // drawn.
        const double sy = m_pageDC.GetDeviceCaps(LOGPIXELSY) * 10.0 / 254;
        // Takes the red line colour, so it has to come after the colours were set back above.
        CPen pen(PS_SOLID, 2, m_selected->line_color);
        CPen* oldPen = m_pageDC.SelectObject(&pen);
        const int oldMode = m_pageDC.SetBkMode(TRANSPARENT);
        PrintTemplateElement(&m_pageDC, 0, 0, sx, sy, m_root, m_selected, m_root, 0, 0);
        m_pageDC.SetBkMode(oldMode);
        // The pen is a local object and must leave the context before its destructor runs.
        m_pageDC.SelectObject(oldPen);
    }
}

// Copies the finished page to the right of and below the rulers. Invalidate alone therefore
// repeats the old picture; Redraw renders first.
void CBillSubDlg::OnPaintDialog(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, kPaletteCanvas);
    DrawRulers(dc);
    if (m_oldPageBitmap != nullptr)
        dc->BitBlt(kRulerSize, kRulerSize, client.Width() - kRulerSize, client.Height() - kRulerSize,
                   &m_pageDC, 0, 0, SRCCOPY);
}

void CBillSubDlg::DrawRulers(CDC* dc)
{
    const double unit = m_millimetreMode ? dc->GetDeviceCaps(LOGPIXELSX) * 10.0 / 254 : 5.0;
    const double step = 10 * unit;
    CFont font;
    font.CreatePointFont(110, "宋体");
    CFont* oldFont = dc->SelectObject(&font);
    CPen pen(PS_SOLID, 1, kPaletteBlackLine);
    CPen* oldPen = dc->SelectObject(&pen);
    const COLORREF oldColor = dc->SetTextColor(kPaletteBlackText);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

    dc->FillSolidRect(0, 0, m_pageWidth + kRulerSize, kRulerSize, kPaletteCanvas);
    // Runs while the tick still lies on the page: 793 pixels at a step of 37.8 give the labels 0
    // to 20. Positions are computed from i each time, so rounding does not add up along the ruler.
    for (int i = 0; m_pageWidth / step >= i; ++i) {
        const int p = kRulerSize + static_cast<int>(i * step);
        const int half = p + static_cast<int>(step / 2);
        dc->MoveTo(half, 22);
        dc->LineTo(half, 25);
        dc->MoveTo(p, 19);
        dc->LineTo(p, 25);
        CRect label(p - 6, 0, p + 6, 12);
        dc->DrawText(CString(std::to_string(i).c_str()), &label, centred);
    }
    dc->FillSolidRect(0, kRulerSize, kRulerSize, m_pageHeight + kRulerSize, kPaletteCanvas);
    for (int i = 0; m_pageHeight / step >= i; ++i) {
        const int p = kRulerSize + static_cast<int>(i * step);
        const int half = p + static_cast<int>(step / 2);
        dc->MoveTo(22, half);
        dc->LineTo(25, half);
        dc->MoveTo(19, p);
        dc->LineTo(25, p);
        CRect label(0, p - 6, 12, p + 6);
        dc->DrawText(CString(std::to_string(i).c_str()), &label, centred);
    }
    // The font and pen are locals; they must be deselected before they are destroyed, and the
    // caller gets its context back as it was.
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
}

// The first hit in child order wins, and an item's own boxes are tried before its children. An
// inner item is thus reached only where its parent's boxes do not cover the point. Empty
// rectangles never hit, and neither do points on the right or bottom edge.
CControlItem* CBillSubDlg::HitTestIn(const CControlItem* parent, CPoint pagePoint) const
{
    for (CControlItem* item : parent->GetChildren()) {
        if (ToPixels(item->name_rc).PtInRect(pagePoint) || ToPixels(item->value_rc).PtInRect(pagePoint))
            return item;
        if (CanHoldChildrenHits(item)) {
            if (CControlItem* inner = HitTestIn(item, pagePoint))
                return inner;
        }
    }
    return nullptr;
}

// Turns the window point into page pixels. The root itself is never returned, so null stands for a
// click on bare page.
CControlItem* CBillSubDlg::HitTest(CPoint windowPoint) const
{
    if (m_root == nullptr)
        return nullptr;
    return HitTestIn(m_root, CPoint(windowPoint.x - kRulerSize, windowPoint.y - kRulerSize));
}

// Blackens the former selection before the new item turns red, as the mark is stored in the items.
// Null just clears the selection. A former item must still exist here, so deselect before
// deleting.
void CBillSubDlg::SelectItem(CControlItem* item)
{
    if (m_selected != nullptr && m_selected != item)
        SetItemColors(m_selected, 0);
    m_selected = item;
    if (item != nullptr)
        SetItemColors(item, kPaletteBillSelectedText);
    Redraw();
}

// Pixels per unit of the read-out, chosen to agree with the rulers: millimetres, or steps of 5
// pixels.
double CBillSubDlg::ReadOutUnit() const
{
    return m_millimetreMode ? ScaleX() : 5.0;
}

CString CBillSubDlg::ReadOutText(CPoint outlineTopLeft) const
{
    const double unit = ReadOutUnit();
    const double x = std::trunc((outlineTopLeft.x - kRulerSize) * 10 / unit) / 10;
    const double y = std::trunc((outlineTopLeft.y - kRulerSize) * 10 / unit) / 10;
    char text[64];
    std::snprintf(text, sizeof(text), "%6.2f\r\n%6.2f", x, y);
    return CString(text);
}

void CBillSubDlg::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    CClientDC dc(this);
    if (dc.GetSafeHdc() == nullptr)
        return;
    // A hit only goes to the host; m_selected is not set here. The outline below uses whatever
    // m_selected holds after that call, so a press on bare page keeps the selection and can drag
    // it.
    if (CControlItem* hit = HitTest(point); hit != nullptr && m_host != nullptr)
        m_host->SelectItemNode(hit);
    // Capture keeps the moves and the button release coming when the pointer leaves the window.
    SetCapture();
    m_dragging = true;
    m_downPoint = point;
    m_lastPoint = point;
    if (m_selected != nullptr) {
        // The union takes an empty rectangle at the origin like any other, as the outline did.
        const CRect caption = ToPixels(m_selected->name_rc);
        const CRect value = ToPixels(m_selected->value_rc);
        m_outline = CRect(std::min(caption.left, value.left), std::min(caption.top, value.top),
                          std::max(caption.right, value.right), std::max(caption.bottom, value.bottom));
        // From page to window pixels. At 96 dots per inch, a caption (0,0,200,60) with a value
        // (200,0,400,60) gives the outline (0,0,151,22) before this shift.
        m_outline.OffsetRect(kRulerSize, kRulerSize);
    }
}

// Needs m_outline exactly as it was when the lines were drawn, or the second XOR would draw new
// lines instead of removing the old. The saved patch then covers the read-out text, which was not
// drawn with XOR.
void CBillSubDlg::EraseFeedback(CDC* dc)
{
    DrawFeedback(dc); // XOR twice leaves the window as it was
    dc->BitBlt(m_outline.left + 2, m_outline.top - 42, kReadOutWidth, kReadOutHeight, &m_saveDC, 0, 0,
               SRCCOPY);
}

// Draws the outline and two guide lines from the rulers to its top left corner, the point the
// read-out names.
void CBillSubDlg::DrawFeedback(CDC* dc)
{
    const int oldRop = dc->SetROP2(R2_XORPEN);
    CPen* oldPen = dc->SelectObject(&m_outlinePen);
    dc->MoveTo(m_outline.left, m_outline.top);
    dc->LineTo(m_outline.right, m_outline.top);
    dc->LineTo(m_outline.right, m_outline.bottom);
    dc->LineTo(m_outline.left, m_outline.bottom);
    dc->LineTo(m_outline.left, m_outline.top);
    dc->SelectObject(&m_guidePen);
    dc->MoveTo(m_outline.left, kRulerSize);
    dc->LineTo(m_outline.left, m_outline.top);
    dc->MoveTo(kRulerSize, m_outline.top);
    dc->LineTo(m_outline.left, m_outline.top);
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
}

// The order matters: erase at the old place, move the outline, save the window beneath the new
// read-out, and only then draw text and lines. Saving later would keep the feedback in the patch
// and leave traces behind.
void CBillSubDlg::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (!m_dragging || m_selected == nullptr)
        return;
    CClientDC dc(this);
    if (dc.GetSafeHdc() == nullptr)
        return;
    if (m_feedbackShown)
        EraseFeedback(&dc);
    m_outline.OffsetRect(point.x - m_lastPoint.x, point.y - m_lastPoint.y);
    m_saveDC.BitBlt(0, 0, kReadOutWidth, kReadOutHeight, &dc, m_outline.left + 2, m_outline.top - 42,
                    SRCCOPY);
    CFont* oldFont = dc.SelectObject(&m_readOutFont);
    const COLORREF oldColor = dc.SetTextColor(kPaletteBlueText);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CRect box(m_outline.left + 2, m_outline.top - 42, m_outline.left + 102, m_outline.top - 2);
    dc.DrawText(ReadOutText(m_outline.TopLeft()), &box, DT_CENTER);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
    m_lastPoint = point;
    DrawFeedback(&dc);
    m_feedbackShown = true;
}

// Removes the feedback first, then applies the move. It relies on m_lastPoint, the last move the
// outline followed, rather than on the release point.
void CBillSubDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_dragging) {
        ReleaseCapture();
        m_dragging = false;
        if (m_feedbackShown) {
            CClientDC dc(this);
            if (dc.GetSafeHdc() != nullptr)
                EraseFeedback(&dc);
            m_feedbackShown = false;
        }
        // At least two pixels in one direction count as a drag. A plain click must not get
        // further, because the way back from pixels to units loses precision and would shift the
        // item.
        if (m_selected != nullptr &&
            (std::abs(m_lastPoint.x - m_downPoint.x) > 1 || std::abs(m_lastPoint.y - m_downPoint.y) > 1)) {
            ApplyDragOutline();
            Redraw();
            if (m_host != nullptr)
                m_host->OnItemMoved(m_selected);
        }
    }
    CMyDialog::OnLButtonUp(nFlags, point);
}

// Reverses ToPixels for the outline and uses only its top left corner; the sizes come from the old
// boxes. Truncation works in this direction too: at 96 dots per inch, 200 units are drawn at pixel
// 75, which returns as 198.
void CBillSubDlg::ApplyDragOutline()
{
    CRect outline = m_outline;
    outline.OffsetRect(-kRulerSize, -kRulerSize);
    if (m_millimetreMode) {
        const double sx = ScaleX();
        const double sy = ScaleY();
        outline =
            CRect(static_cast<int>(outline.left * 10 / sx), static_cast<int>(outline.top * 10 / sy),
                  static_cast<int>(outline.right * 10 / sx), static_cast<int>(outline.bottom * 10 / sy));
    }
    const CRect caption = m_selected->name_rc;
    const CRect value = m_selected->value_rc;
    // A caption (0,0,200,60) with a value (200,0,400,60) counts as beside. An empty value at the
    // origin does not, and ends up with no size below the caption.
    const bool beside = caption.right <= value.left && caption.right < value.right;
    CRect newCaption(outline.left, outline.top, outline.left + caption.Width(),
                     outline.top + caption.Height());
    m_selected->name_rc = newCaption;
    // The value box closes up to the caption: to its right, or under it.
    const CPoint valueOrigin =
        beside ? CPoint(newCaption.right, newCaption.top) : CPoint(newCaption.left, newCaption.bottom);
    m_selected->value_rc = CRect(valueOrigin, value.Size());
}

// Places the picked items in columns on the page and adds them to the selected item. Only the
// top-level copies get a position here; children ticked along with them are not placed.
void CBillSubDlg::AddSubItems()
{
    if (m_selected == nullptr)
        return;
    CAddSubitemDlg picker(this);
    picker.m_printType = m_layoutType;
    if (picker.DoModal() != IDOK)
        return;
    std::vector<std::unique_ptr<CControlItem>> chosen = picker.TakeResults();
    // Page height in units, taken from name_rc first as in RefreshLayout. It stays 0 without a
    // root, so each item then starts a new column.
    int available = 0;
    if (m_root != nullptr)
        available = m_root->name_rc.Height() > 0 ? m_root->name_rc.Height() : m_root->value_rc.Height();
    const bool intoList = m_selected->type == ControlKind::List;
    int x = 0;
    int y = 0;
    for (std::unique_ptr<CControlItem>& item : chosen) {
        if (item->name == "logo")
            item->value = DialogEnvironment().GetLogoFileKey() + ".jpg";
        if (intoList) {
            item->name_rc = CRect(x, y, 200, 0);
            item->value_rc = CRect(0, 0, 0, 0);
        } else {
            // Some standard items, such as prepay_sum, come without a kind.
            if (item->type.IsEmpty())
                item->type = "edit";
            item->name_rc = CRect(x, y, x + 200, y + 60);
            item->value_rc = CRect(x + 200, y, x + 400, y + 60);
        }
        item->fmt |= kFmtFramed;
        item->namealign = kAlignMiddle | kAlignCenter;
        item->valuealign = kAlignMiddle | kAlignCenter;
        // The plain pointer outlives the release below, where the parent takes over ownership. A
        // refused copy remains in chosen, is freed with it and uses up no place.
        CControlItem* added = item.get();
        if (!m_selected->AddChild(added))
            continue; // refused by the parent's name index; the copy is dropped
        (void)item.release();
        if (m_host != nullptr)
            m_host->AddItemNodes(m_selected, added);
        // Checks that the next row, from y + 60 to y + 120, still fits. With 1400 units the rows
        // start at 0, 60 and so on up to 1320; there 1440 is too much, and the next item begins a
        // column 400 units to the right.
        if (y + 120 < available) {
            y += 60;
        } else {
            x += 400;
            y = 0;
        }
    }
    Redraw();
}

// Returns 1 after a confirmed deletion and 0 if there was nothing to delete or the user declined.
int CBillSubDlg::DeleteSelectedItem()
{
    // The root holds the page: it is never deleted (the panel, tree and page still hold it).
    if (m_selected == nullptr || m_root == nullptr || m_selected == m_root)
        return 0;
    CControlItem* item = m_selected;
    const CString shown = item->displayname.IsEmpty() ? item->name : item->displayname;
    const CString question = CString("    真的要删除\"") + shown + "\"吗？";
    if (AskYesNo(question) != 1)
        return 0;
    // The selection and the host's node both refer to the item, so they are cleared before it is
    // deleted. The local pointer keeps it reachable meanwhile.
    SelectItem(nullptr);
    if (m_host != nullptr)
        m_host->DeleteItemNode(item);
    // Deleted only if the tree gave it up; otherwise it would still be owned there.
    if (m_root->RemoveChild(item))
        delete item;
    Redraw();
    return 1;
}

void CBillSubDlg::ClearAllItems()
{
    if (m_root == nullptr || AskYesNo("您真的要删除该单据的所有内容吗？") != 1)
        return;
    if (m_selected != nullptr && m_selected != m_root)
        SetItemColors(m_selected, 0);
    // Cleared before the children are deleted, since RenderPage would otherwise use the pointer in
    // the Redraw below. The host's nodes go first for the same reason.
    m_selected = nullptr;
    if (m_host != nullptr)
        m_host->ClearItemNodes();
    m_root->DeleteChildren();
    Redraw();
}

// Takes layout units; a negative value moves left, and nothing stops items at the page edge. The
// root's own box stays put, so the page does not move.
void CBillSubDlg::ShiftItemsHorizontally(int dx)
{
    if (m_root != nullptr)
        ShiftBelow(m_root, dx, 0);
    RefreshLayout();
}

void CBillSubDlg::ShiftItemsVertically(int dy)
{
    if (m_root != nullptr)
        ShiftBelow(m_root, 0, dy);
    RefreshLayout();
}
