#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/CaptionContrast.h"
#include "Tavo/controls/PointerTracking.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/RoundRectPath.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/ButtonStyle.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusStream.h"
#include "platform/windows/Resource.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{

constexpr UINT_PTR kBlinkTimer = 10;
constexpr UINT kBlinkPeriod = 500;

enum ImageSlot { kImageNormal = 0, kImageHover = 1, kImageChecked = 2 };
enum BitmapSlot {
    kBitmapNormal = 0,
    kBitmapPressed = 1,
    kBitmapDisabled = 3,
    kBitmapChecked = 4,
    kBitmapHover = 5
};

Gdiplus::Color OpaqueColor(COLORREF color)
{
    return Gdiplus::Color(GetRValue(color), GetGValue(color), GetBValue(color));
}

bool MouseButtonDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyButton, CButton)
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEHOVER()
ON_WM_MOUSELEAVE()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CMyButton::CMyButton()
{
    m_faceColors[0] = ReadableFace(kPaletteSteelBlueFace, kPaletteButtonWhite);
    for (int i = 1; i <= 5; ++i)
        m_faceColors[i] = ReadableFace(kPaletteSkyBlueFace, kPaletteButtonWhite);
    for (int i = 6; i <= 8; ++i)
        m_faceColors[i] = kPaletteRosyBrownButtonDisabledFace;
    for (COLORREF& color : m_textColors)
        color = kPaletteButtonWhite;
    for (int i = 6; i <= 8; ++i)
        m_textColors[i] = ReadableText(kPaletteButtonWhite, kPaletteRosyBrownButtonDisabledFace);
}

CMyButton::~CMyButton()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CMyButton::SetBitmaps(UINT normal, UINT pressed, UINT third, UINT disabled, UINT checked, UINT hover)
{
    const UINT firstFour[4] = {normal, pressed, third, disabled};
    for (int slot = 0; slot < 4; ++slot) {
        m_bitmaps[slot].DeleteObject();
        if (firstFour[slot])
            m_bitmaps[slot].LoadBitmap(firstFour[slot]);
    }
    if (checked) {
        m_bitmaps[kBitmapChecked].DeleteObject();
        m_bitmaps[kBitmapChecked].LoadBitmap(checked);
    }
    if (hover) {
        m_bitmaps[kBitmapHover].DeleteObject();
        m_bitmaps[kBitmapHover].LoadBitmap(hover);
    }
    return TRUE;
}

void CMyButton::SetChecked(BOOL checked)
{
    m_checked = checked;
    if (m_hWnd)
        Invalidate();
}

void CMyButton::SetBlink(BOOL on)
{
    m_blinkCount = 0;
    m_blink = on;
    if (m_hWnd) {
        if (on)
            SetTimer(kBlinkTimer, kBlinkPeriod);
        else
            KillTimer(kBlinkTimer);
        Invalidate();
    }
}

int CMyButton::CornerRadius(int width, int height)
{
    return (height > 24 && width > 70) ? 3 : 1;
}

CRect CMyButton::GetCloseRect() const
{
    CRect client;
    GetClientRect(&client);
    const int size = m_closeIconSize;
    const int side = size - size / 4;
    CRect square;
    square.left = client.right - size;
    square.right = square.left + side;
    square.top = (client.Height() - side) / 2;
    square.bottom = square.top + side;
    return square;
}

CMyButton::StateChoice CMyButton::ChooseState(UINT itemState) const
{
    auto loaded = [this](int slot) { return m_bitmaps[slot].GetSafeHandle() != nullptr; };
    if (m_blink) {
        if (m_blinkCount % 2 == 0) {
            if (m_faceColors[0] || m_textColors[0] || loaded(kBitmapHover))
                return {0, kImageNormal, loaded(kBitmapHover) ? kBitmapHover : -1};
        } else if (m_faceColors[3] || m_textColors[3]) {
            return {3, kImageHover, -1};
        }
    }
    const int withHover = m_hover ? 1 : 0;
    if (itemState & ODS_SELECTED)
        return {3 + withHover, kImageHover, kBitmapPressed};
    if (m_checked)
        return {3 + withHover, kImageChecked, loaded(kBitmapChecked) ? kBitmapChecked : kBitmapPressed};
    if (itemState & ODS_DISABLED)
        return {6 + withHover, kImageNormal, loaded(kBitmapDisabled) ? kBitmapDisabled : kBitmapNormal};
    if (m_hover) {
        return {1, m_images[kImageHover] ? kImageHover : kImageNormal,
                loaded(kBitmapHover) ? kBitmapHover : kBitmapPressed};
    }
    return {0, kImageNormal, kBitmapNormal};
}

void CMyButton::PaintFace(CDC& dc, const CRect& rect, COLORREF face) const
{
    if (m_squareFace) {
        dc.FillSolidRect(&rect, face);
        return;
    }
    dc.FillSolidRect(&rect, m_backColor);
    const int width = rect.Width() - 1;
    const int height = rect.Height() - 1 + (m_openBottom ? 2 : 0);
    const int radius = CornerRadius(rect.Width(), rect.Height());
    CRoundRectPath path(0, 0, width, height, radius, radius);
    path.CloseFigure();
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::SolidBrush brush(OpaqueColor(face));
    Gdiplus::Pen pen(OpaqueColor(face), 1.0F);
    graphics.FillPath(&brush, &path);
    graphics.DrawPath(&pen, &path);
}

void CMyButton::PaintCaption(CDC& dc, const CRect& rect, COLORREF text)
{
    CFont font;
    font.CreateFont(PointsToHeight(m_fontSize), 0, 0, 0, m_fontWeight, FALSE, FALSE, FALSE, 0,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, m_fontName);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetTextColor(text);
    dc.SetBkMode(TRANSPARENT);
    CRect textRect = rect;
    if (m_leftIcon)
        textRect.left += 14;
    else if (m_closable)
        textRect.right -= m_closeIconSize / 2;

    if (m_style & kIconAbove) {
        const int w = rect.Width();
        if (HasNormalPicture())
            DrawNormalPicture(dc, CRect((w - w / 2) / 2, 0, (w - w / 2) / 2 + w / 2, rect.Height() - 20));
        textRect.bottom -= rect.bottom / 16;
        dc.DrawText(m_caption, &textRect, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
    } else if (m_style & kIconInCircle) {
        const CRect box(textRect.left + 16, (rect.Height() - 44) / 2, textRect.left + 60,
                        (rect.Height() - 44) / 2 + 44);
        if (HasNormalPicture()) {
            if (m_circleColor) {
                Gdiplus::Graphics graphics(dc.GetSafeHdc());
                graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
                Gdiplus::SolidBrush brush(OpaqueColor(m_circleColor));
                graphics.FillEllipse(&brush, box.left, box.top, box.Width(), box.Height());
            }
            CRect inner = box;
            inner.DeflateRect(4, 4);
            DrawNormalPicture(dc, inner);
        }
        textRect.left += 76;
        textRect.bottom = rect.Height() / 2 - 2;
        dc.DrawText(m_caption, &textRect, DT_SINGLELINE | DT_BOTTOM | DT_LEFT);
    } else {
        // A caption wider than its face (a long caption at a large font setting) is drawn in a
        // font smaller by as much, so that it shows whole rather than cut at both edges.
        CFont fitted;
        const int room = textRect.Width() - 2;
        const CSize extent = dc.GetTextExtent(m_caption);
        if (room > 0 && extent.cx > room) {
            constexpr int kSmallestHeight = 9;
            const int height =
                std::max(kSmallestHeight,
                         static_cast<int>(static_cast<long long>(std::abs(PointsToHeight(m_fontSize))) *
                                          room / extent.cx));
            if (fitted.CreateFont(-height, 0, 0, 0, m_fontWeight, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, m_fontName))
                dc.SelectObject(&fitted);
        }
        dc.DrawText(m_caption, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        dc.SelectObject(&font);
    }
    dc.SelectObject(oldFont);
}

bool CMyButton::HasSlotPicture() const
{
    return m_pictureSlot.image != nullptr && m_pictureSlot.image->GetSafeHandle() != nullptr;
}

bool CMyButton::HasNormalPicture() const
{
    return HasSlotPicture() || m_images[kImageNormal] != 0;
}

void CMyButton::DrawNormalPicture(CDC& dc, const CRect& box) const
{
    if (!HasSlotPicture()) {
        DrawPngResource(m_images[kImageNormal], &dc, box, 0, 0);
        return;
    }
    BITMAP info{};
    if (!m_pictureSlot.image->GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return;
    const bool sized = m_pictureSlot.cx > 0 && m_pictureSlot.cy > 0;
    const int w = sized ? m_pictureSlot.cx : info.bmWidth;
    const int h = sized ? m_pictureSlot.cy : info.bmHeight;
    const int x = box.left + (box.Width() - w) / 2;
    const int y = box.top + (box.Height() - h) / 2;
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* old = source.SelectObject(m_pictureSlot.image);
    if (w == info.bmWidth && h == info.bmHeight) {
        dc.BitBlt(x, y, w, h, &source, 0, 0, SRCCOPY);
    } else {
        const int oldMode = dc.SetStretchBltMode(HALFTONE);
        dc.StretchBlt(x, y, w, h, &source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        dc.SetStretchBltMode(oldMode);
    }
    source.SelectObject(old);
}

void CMyButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* target = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item = lpDrawItemStruct->rcItem;
    const CRect rect(0, 0, item.Width(), item.Height());
    if (m_caption.IsEmpty())
        GetWindowText(m_caption);

    CDC memory;
    memory.CreateCompatibleDC(target);
    CBitmap buffer;
    buffer.CreateCompatibleBitmap(target, rect.Width(), rect.Height());
    CBitmap* oldBitmap = memory.SelectObject(&buffer);

    const StateChoice state = ChooseState(lpDrawItemStruct->itemState);
    const bool hasBitmap = state.bitmapSlot >= 0 && m_bitmaps[state.bitmapSlot].GetSafeHandle();
    const UINT image = state.imageSlot >= 0 ? m_images[state.imageSlot] : 0;
    if (hasBitmap) {
        CDC source;
        source.CreateCompatibleDC(target);
        CBitmap* oldSource = source.SelectObject(&m_bitmaps[state.bitmapSlot]);
        memory.BitBlt(0, 0, rect.Width(), rect.Height(), &source, 0, 0, SRCCOPY);
        source.SelectObject(oldSource);
    } else if (HasSlotPicture() && !(m_style & (kIconAbove | kIconInCircle))) {
        // The builder's picture stands for every image of the button.
        memory.FillSolidRect(&rect, m_faceColors[state.colorEntry]);
        DrawNormalPicture(memory, rect);
    } else if (image && !(m_style & (kIconAbove | kIconInCircle))) {
        memory.FillSolidRect(&rect, m_faceColors[state.colorEntry]);
        DrawPngResource(image, &memory, rect, 0, 0);
    } else {
        PaintFace(memory, rect, m_faceColors[state.colorEntry]);
        PaintCaption(memory, rect, m_textColors[state.colorEntry]);
    }

    if (m_closable && m_hover) {
        const UINT icon = m_closeIcons[3 * (m_checked ? 1 : 0) + (m_overCloseIcon ? 1 : 0)];
        if (icon)
            DrawPngResource(icon, &memory, GetCloseRect(), 0, 0);
    }
    if (m_leftIcon) {
        const UINT icon = (m_leftIconHover && m_hover) ? m_leftIconHover : m_leftIcon;
        DrawPngResource(icon, &memory, CRect(4, 0, 20, rect.Height()), 16, 16);
    }
    target->BitBlt(item.left, item.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldBitmap);
}

void CMyButton::TrackPointer()
{
    if (!m_tracking)
        m_tracking = TrackPointerRestAndLeave(m_hWnd);
}

void CMyButton::OnMouseMove(UINT nFlags, CPoint point)
{
    TrackPointer();
    if (m_closable && !MouseButtonDown(VK_LBUTTON) && !MouseButtonDown(VK_RBUTTON)) {
        m_overCloseIcon = GetCloseRect().PtInRect(point);
        Invalidate();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CMyButton::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/)
{
    if (MouseButtonDown(VK_LBUTTON) || MouseButtonDown(VK_RBUTTON) || MouseButtonDown(VK_MBUTTON))
        return;
    if (!m_hover) {
        m_hover = TRUE;
        Invalidate();
    }
}

void CMyButton::OnMouseLeave()
{
    m_hover = FALSE;
    m_tracking = FALSE;
    Invalidate();
}

void CMyButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press is made with the pointer over the button: it shows hovered from the press, as after
    // a rest there, and the hover's timer, due after a press that came at once, paints nothing
    // more after the click. Its leaving takes the hover away.
    TrackPointer();
    m_hover = TRUE;
    if (m_closable) {
        m_closeIconPressed = GetCloseRect().PtInRect(point);
        Invalidate();
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CMyButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_closable) {
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(point))
            m_hover = FALSE;
        if (m_closeIconPressed) {
            if (GetCloseRect().PtInRect(point)) {
                // The press on the close icon ends here: no click, the parent closes.
                if (GetCapture() == this)
                    ReleaseCapture();
                SendMessage(BM_SETSTATE, FALSE, 0);
                if (CWnd* parent = GetParent())
                    parent->PostMessage(WM_MY_NOTIFY, NOTIFY_BUTTON_UP, GetDlgCtrlID());
                m_closeIconPressed = FALSE;
                Invalidate();
                return;
            }
            m_overCloseIcon = FALSE;
            m_closeIconPressed = FALSE;
            Invalidate();
        }
    }
    CButton::OnLButtonUp(nFlags, point);
}

void CMyButton::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
}

void CMyButton::OnTimer(UINT_PTR nIDEvent)
{
    ++m_blinkCount;
    Invalidate();
    CButton::OnTimer(nIDEvent);
}

void DrawPngResource(UINT id, CDC* dc, const RECT& rect, int width, int height)
{
    if (!dc || !id)
        return;
    // Read through a stream, as the picture is stored, so that its transparency survives.
    HRSRC found = FindResource(nullptr, MAKEINTRESOURCE(id), "PNG");
    if (!found)
        found = FindResource(nullptr, MAKEINTRESOURCE(id), RT_BITMAP);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* bytes = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
    const DWORD size = found ? SizeofResource(nullptr, found) : 0;
    if (!bytes || size == 0)
        return;
    IStream* stream = SHCreateMemStream(bytes, size);
    if (!stream)
        return;
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromStream(stream));
    stream->Release();
    if (image && image->GetWidth() > 0) {
        const int w = (width > 0 && height > 0) ? width : static_cast<int>(image->GetWidth());
        const int h = (width > 0 && height > 0) ? height : static_cast<int>(image->GetHeight());
        const Gdiplus::RectF dest(static_cast<Gdiplus::REAL>(rect.left + (rect.right - rect.left - w) * 0.5),
                                  static_cast<Gdiplus::REAL>(rect.top + (rect.bottom - rect.top - h) * 0.5),
                                  static_cast<Gdiplus::REAL>(w), static_cast<Gdiplus::REAL>(h));
        Gdiplus::Graphics graphics(dc->GetSafeHdc());
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        Gdiplus::ImageAttributes attributes;
        attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY, Gdiplus::Color(255, 0, 0, 0));
        graphics.DrawImage(image.get(), dest, 0.0F, 0.0F, static_cast<Gdiplus::REAL>(image->GetWidth()),
                           static_cast<Gdiplus::REAL>(image->GetHeight()), Gdiplus::UnitPixel, &attributes);
    }
}
