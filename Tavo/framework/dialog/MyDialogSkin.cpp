// The caption-less window of every dialog: the caption band with its title and buttons, the
// drag area, the background and frame, maximise and restore, and the saved window rectangle.

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Profile.h"
#include "src/system/Log.h"
#include "src/system/NumericSettings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

// Bits of m_captionButtonFlags. A value of 5 (1 + 4) makes the close button and the maximise and
// restore pair, but no minimise button.
constexpr UINT kCloseFlag = 0x1;
constexpr UINT kMinimizeFlag = 0x2;
constexpr UINT kMaximizeFlag = 0x4;
constexpr DWORD kCaptionButtonStyle = 0x5000000B;
// Marks a colour that a style leaves alone. CreateCaptionButtons tests only the text colour
// against it; in another column it would be applied as a colour.
constexpr COLORREF kUnchanged = 0xFFFFFFFF;

// One caption style: its colours and the pictures (normal, hover, pressed, disabled) of each
// caption button.
struct CaptionStyle {
    int style;
    COLORREF caption;
    // kUnchanged: the dialog's own. The styles' grey fill is left out: the dialogs' own fills
    // (the editors' light grey, the print view's blue-grey) are what their pages are drawn on.
    COLORREF text;
    COLORREF frame;
    COLORREF itemFrame;
    UINT close[4];
    UINT maximize[4];
    UINT restore[4];
    UINT minimize[4];
};

constexpr CaptionStyle kCaptionStyles[] = {
    {1,
     kPaletteSiennaCaptionBand,
     kPaletteWhiteCaptionText,
     kPaletteGrey204Frame,
     kPaletteItemFrame,
     {260, 261, 261, 260},
     {262, 263, 263, 262},
     {266, 259, 259, 266},
     {264, 265, 265, 264}},
    {2,
     kPaletteSteelBlueCaptionBand,
     kPaletteGrey250CaptionText,
     kPaletteDodgerBlueFrame,
     kPaletteItemFrame,
     {253, 254, 254, 253},
     {251, 252, 252, 251},
     {258, 257, 257, 258},
     {255, 256, 256, 255}},
    {3,
     kPaletteSteelBlueCaptionBand,
     kPaletteWhiteCaptionText,
     kPaletteDodgerBlueFrame,
     kPaletteItemFrame,
     {253, 254, 254, 253},
     {251, 252, 252, 251},
     {258, 257, 257, 258},
     {255, 256, 256, 255}},
    {4,
     kPaletteMidnightBlueCaptionBand,
     kUnchanged,
     kPaletteTealFrame,
     kPaletteItemFrame,
     {281, 282, 282, 281},
     {283, 284, 284, 283},
     {287, 280, 280, 287},
     {285, 286, 286, 285}},
};

// Null for a number without an entry in the table; CreateCaptionButtons then returns before
// touching the colours or the buttons.
const CaptionStyle* FindCaptionStyle(int style)
{
    for (const CaptionStyle& entry : kCaptionStyles)
        if (entry.style == style)
            return &entry;
    return nullptr;
}

} // namespace

// Cuts the taskbar's strip off the monitor rectangle and gives the window's corner in position;
// the caller takes only width and height from the result. The branches tell the docked edge by the
// bar's coordinates, and the first match wins, so their order matters. Without a taskbar the whole
// monitor is returned.
CRect WorkOutMaximizedRect(const CRect& monitor, const CRect* taskbar, CPoint& position)
{
    CRect target = monitor;
    position = target.TopLeft();
    if (!taskbar)
        return target;
    const CRect& bar = *taskbar;
    if (bar.top > 0) {
        // Bar at the bottom: on a 1920 x 1080 monitor at the origin, a bar from y 1040 to 1080
        // leaves a height of 1040, with the corner still at (0, 0).
        target.bottom -= bar.Height();
    } else if (bar.left > 0) {
        // Bar at the right: its top is 0 but its left is not, say 1860, so a 60 wide bar leaves a
        // width of 1860.
        target.right -= bar.Width();
    } else if (bar.bottom < target.bottom) {
        // Bar at the top: a bar from y 0 to 40 ends above the monitor's bottom, so the window
        // starts at y 40 and is 1040 high.
        position.y = bar.Height();
        target.top += bar.Height();
    } else if (bar.right < target.Width()) {
        // Bar at the left is what remains: it spans the full height and ends short of the right
        // edge. A 60 wide bar moves the window to x 60 and leaves a width of 1860.
        position.x = bar.Width();
        target.left = bar.Width();
    }
    return target;
}

// Takes over the colours of the caption style and rebuilds the buttons from scratch, so it can be
// called again after the style or the flags change. Without a window the colours are still set,
// but no button is made.
void CMyDialog::CreateCaptionButtons()
{
    const CaptionStyle* style = FindCaptionStyle(m_captionStyle);
    if (style == nullptr)
        return;
    m_captionColor = style->caption;
    if (style->text != kUnchanged)
        m_captionTextColor = style->text;
    m_frameColor = style->frame;
    m_itemFrameColor = style->itemFrame;
    struct CaptionButton {
        UINT flag;
        std::unique_ptr<CMyButton>* button;
        // Four picture ids in the order of CaptionStyle; SetBitmaps takes pressed second and hover
        // last, hence the shuffled indexes in the call below.
        const UINT* images;
        const char* name; // what the picture shows, as the window's text for readers of it
        UINT id;
        bool hidden;
    };
    // Close, then maximise with restore (hidden), then minimise last.
    const CaptionButton buttons[] = {
        {kCloseFlag, &m_closeButton, style->close, "×", 1904, false},
        {kMaximizeFlag, &m_maximizeButton, style->maximize, "□", 1919, false},
        {kMaximizeFlag, &m_restoreButton, style->restore, "回", 1920, true},
        {kMinimizeFlag, &m_minimizeButton, style->minimize, "－", 1918, false},
    };
    for (const CaptionButton& entry : buttons) {
        std::unique_ptr<CMyButton>& button = *entry.button;
        // The old window is destroyed while its object still exists, and the object goes next. A
        // button whose flag was cleared since the last call therefore disappears here.
        if (button && button->GetSafeHwnd())
            button->DestroyWindow();
        button.reset();
        if ((m_captionButtonFlags & entry.flag) == 0 || !GetSafeHwnd())
            continue;
        button = std::make_unique<CMyButton>();
        const CRect rect(0, 0, m_captionButtonSize.cx, m_captionButtonSize.cy);
        if (!button->Create(entry.name, kCaptionButtonStyle, rect, this, entry.id)) {
            // A button that could not be created is left null, which the later null checks on
            // these members skip.
            button.reset();
            continue;
        }
        // The pictures come normal, hover, pressed, disabled.
        const UINT* images = entry.images;
        (void)button->SetBitmaps(images[0], images[2], 0, images[3], 0, images[1]);
        if (entry.hidden)
            button->ShowWindow(SW_HIDE);
    }
}

// Answers HTCAPTION inside the caption band, which makes Windows drag the window as if by a real
// title bar. The band is converted to screen coordinates because the point arrives in them. A
// maximised window skips the test and so cannot be dragged by the band.
LRESULT CMyDialog::OnNcHitTest(CPoint point)
{
    if (!m_maximized && m_captionHeight > 0) {
        CRect band;
        GetClientRect(&band);
        band.bottom = band.top + m_captionHeight;
        ClientToScreen(&band);
        if (band.PtInRect(point))
            return HTCAPTION;
    }
    return CDialog::DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

// The stamp is drawn after everything else, so it lies over the items.
void CMyDialog::OnPaint()
{
    CPaintDC dc(this);
    OnPaintDialog(&dc);
    if (m_showStateStamp)
        DrawStateStamp(&dc);
}

void CMyDialog::OnPaintDialog(CDC* dc)
{
    // Later calls paint over earlier ones: the frame comes last so that neither caption nor items
    // cover it. A maximised window has no frame.
    DrawCaption(dc);
    DrawItems(m_items, dc, 0);
    if (m_hasFrame && !m_maximized)
        DrawBorder(dc);
}

void CMyDialog::DrawBorder(CDC* dc)
{
    if (!dc || m_frameWidth <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    CPen pen(PS_SOLID, m_frameWidth, m_frameColor);
    CPen* oldPen = dc->SelectObject(&pen);
    // The null brush keeps Rectangle from filling the inside, which would wipe out the caption and
    // items already drawn.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(client.left, client.top, client.right, client.bottom);
    // The pen must be out of the device context before it is destroyed at the end of the method;
    // GDI does not properly release an object that is still selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CMyDialog::DrawCaption(CDC* dc)
{
    if (!dc || m_captionHeight <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    // The band stays one pixel clear of the window's edges, which leaves room for a thin frame.
    CRect band(1, 1, client.Width() - 1, m_captionHeight - 1);
    dc->FillSolidRect(&band, m_captionColor);
    CFont font;
    // CreatePointFont counts in tenths of a point, so a size of 10 is passed as 100.
    font.CreatePointFont(m_captionFontSize * 10, "微软雅黑", dc);
    CFont* oldFont = dc->SelectObject(&font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(m_captionTextColor);
    CRect text = band;
    text.left += 4;
    dc->DrawText(m_captionText, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The context is shared with the drawing of the items that follows in OnPaintDialog, so text
    // colour, mode and font are put back.
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);
    // A band in the plain background colour would merge with the page below, so a line marks its
    // lower edge. With a caption height of 30 it runs at y 29.
    if (m_captionColor == kPaletteBackground) {
        CPen pen(PS_SOLID, 1, m_frameColor);
        CPen* oldPen = dc->SelectObject(&pen);
        dc->MoveTo(1, m_captionHeight - 1);
        dc->LineTo(client.Width(), m_captionHeight - 1);
        dc->SelectObject(oldPen);
    }
}

// Paints the band at once through a client context instead of waiting for WM_PAINT, then
// invalidates the buttons so that they are drawn again on top of it.
void CMyDialog::RedrawCaption()
{
    if (!GetSafeHwnd())
        return;
    {
        CClientDC dc(this);
        DrawCaption(&dc);
    }
    for (CMyButton* button :
         {m_closeButton.get(), m_maximizeButton.get(), m_minimizeButton.get(), m_restoreButton.get()}) {
        if (button && button->GetSafeHwnd())
            button->Invalidate(TRUE);
    }
}

// Null counts as an empty title. Before the window exists the text is only stored, and the first
// paint shows it.
void CMyDialog::SetCaptionText(const char* text)
{
    m_captionText = text ? text : "";
    if (GetSafeHwnd())
        RedrawCaption();
}

BOOL CMyDialog::OnEraseBkgnd(CDC* pDC)
{
    if (pDC)
        PaintBackground(pDC, 2);
    // TRUE tells Windows that the background is done, so it does not erase with the class brush.
    return TRUE;
}

// Mode 2 tiles the skin picture over the client area; other modes stretch it once to the requested
// width and height, not to the current client size. Without a usable picture the background colour
// fills the area.
void CMyDialog::PaintBackground(CDC* dc, int mode)
{
    if (!dc)
        return;
    CRect client;
    GetClientRect(&client);
    BITMAP picture{};
    // Pictures under 2 pixels either way are refused because the tile size is the picture size
    // less one: a width of 1 would give a tile width of 0 and a division by zero below.
    if (!m_backgroundBitmap || !m_backgroundBitmap->GetSafeHandle() ||
        !m_backgroundBitmap->GetBitmap(&picture) || picture.bmWidth < 2 || picture.bmHeight < 2) {
        dc->FillSolidRect(&client, m_backgroundColor);
        return;
    }
    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) {
        dc->FillSolidRect(&client, m_backgroundColor);
        return;
    }
    CBitmap* old = memory.SelectObject(m_backgroundBitmap.get());
    if (mode == 2) {
        // Each tile leaves out the picture's last row and column, as the skin pictures expect.
        const int tileWidth = picture.bmWidth - 1;
        const int tileHeight = picture.bmHeight - 1;
        // The inclusive bound covers the remainder: a client width of 250 with tiles of 100 gives
        // 250 / 100 = 2, so columns 0, 1 and 2 are drawn, and the excess is clipped.
        for (int j = 0; j <= client.Height() / tileHeight; ++j) {
            for (int i = 0; i <= client.Width() / tileWidth; ++i)
                dc->BitBlt(i * tileWidth, j * tileHeight, tileWidth, tileHeight, &memory, 0, 0, SRCCOPY);
        }
    } else {
        dc->SetStretchBltMode(HALFTONE);
        dc->StretchBlt(0, 0, m_requestedWidth, m_requestedHeight, &memory, 0, 0, picture.bmWidth,
                       picture.bmHeight, SRCCOPY);
    }
    // The picture is a member that outlives this context. It must be deselected, since a bitmap
    // can be selected into only one memory context at a time and the next paint selects it again.
    memory.SelectObject(old);
}

// Covers the monitor nearest to the normal rectangle's corner, less the taskbar, and swaps the
// maximise button for the restore button. RestoreWindow is the counterpart and goes back to
// m_normalRect.
void CMyDialog::MaximizeWindow()
{
    // After a restore the user may have moved the window, so its rectangle is saved first. This
    // must come before m_maximized is set, because SaveWindowRect reads the window's position only
    // while that is 0.
    if (m_wasMaximized) {
        SaveWindowRect();
        m_wasMaximized = 0;
    }
    m_maximized = 1;
    // The primary screen's size serves as a fallback when the monitor cannot be queried.
    CRect monitor(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    MONITORINFO info{};
    // GetMonitorInfo fails unless the structure's size is filled in first.
    info.cbSize = sizeof(info);
    if (HMONITOR handle = MonitorFromPoint(m_normalRect.TopLeft(), MONITOR_DEFAULTTONEAREST);
        handle && GetMonitorInfo(handle, &info))
        monitor = info.rcMonitor;
    CRect taskbar;
    HWND tray = FindWindow("Shell_TrayWnd", "");
    const bool hasTaskbar = tray && ::GetWindowRect(tray, &taskbar) && !taskbar.IsRectEmpty();
    CPoint position;
    const CRect target = WorkOutMaximizedRect(monitor, hasTaskbar ? &taskbar : nullptr, position);
    SetWindowPosOnMonitor(this, nullptr, position.x, position.y, target.Width(), target.Height(),
                          SWP_NOZORDER | SWP_SHOWWINDOW);
    if (m_restoreButton && m_restoreButton->GetSafeHwnd())
        m_restoreButton->ShowWindow(SW_SHOW);
    if (m_maximizeButton && m_maximizeButton->GetSafeHwnd())
        m_maximizeButton->ShowWindow(SW_HIDE);
}

void CMyDialog::RestoreWindow()
{
    // Cleared before the window moves, so that painting and hit testing during the move already
    // treat it as a normal window.
    m_maximized = 0;
    // Asks the next MaximizeWindow to save the rectangle again.
    m_wasMaximized = 1;
    theLog.Write(kLogDebug, "restore window at %d,%d", m_normalRect.left, m_normalRect.top);
    SetWindowPosOnMonitor(this, nullptr, m_normalRect.left, m_normalRect.top, m_normalRect.Width(),
                          m_normalRect.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    if (m_restoreButton && m_restoreButton->GetSafeHwnd())
        m_restoreButton->ShowWindow(SW_HIDE);
    if (m_maximizeButton && m_maximizeButton->GetSafeHwnd())
        m_maximizeButton->ShowWindow(SW_SHOW);
    // The frame is drawn only in the normal state, so the whole window has to be painted anew.
    Invalidate(TRUE);
}

void CMyDialog::SaveWindowRect()
{
    // A dialog without a profile section neither saves nor loads its place.
    if (m_profileSection.IsEmpty())
        return;
    // Closed while maximised: keep the rectangle to restore, not the maximised one.
    if (!m_maximized && GetSafeHwnd())
        GetWindowRect(&m_normalRect);
    const std::pair<const char*, int> values[] = {{"w_left", m_normalRect.left},
                                                  {"w_top", m_normalRect.top},
                                                  {"w_right", m_normalRect.right},
                                                  {"w_bottom", m_normalRect.bottom}};
    for (const auto& [key, value] : values) {
        // Enough for any 32-bit value: the longest, -2147483648, takes 11 characters and the
        // terminator.
        char text[16];
        std::snprintf(text, sizeof(text), "%d", value);
        (void)platform::WriteAppProfileString(m_profileSection, key, text);
    }
}

void CMyDialog::LoadWindowRect()
{
    if (m_profileSection.IsEmpty())
        return;
    m_normalRect.left = ReadNumericSetting(settings::kWindowLeft, nullptr, m_profileSection);
    m_normalRect.top = ReadNumericSetting(settings::kWindowTop, nullptr, m_profileSection);
    m_normalRect.right = ReadNumericSetting(settings::kWindowRight, nullptr, m_profileSection);
    m_normalRect.bottom = ReadNumericSetting(settings::kWindowBottom, nullptr, m_profileSection);
    // Stored edges may lie too close together, so the far ones are pushed out to the minimum size.
    // With left 100, right 150 and a minimum width of 300, right becomes 400. Left and top must be
    // read before this.
    m_normalRect.bottom = std::max<LONG>(m_normalRect.bottom, m_normalRect.top + m_minWindowHeight);
    m_normalRect.right = std::max<LONG>(m_normalRect.right, m_normalRect.left + m_minWindowWidth);
}

// The map keeps a plain pointer and does not own the dialog. A later dialog with the same id takes
// over the entry.
void CMyDialog::RegisterDialog()
{
    CLockGuard guard(theDialogMapLock);
    theDialogMap[m_dialogId] = this;
}

// Compares the name with each dialog's profile section, not its title, and returns the first match
// in map order. The lock covers the search only, not the caller's use of the pointer.
CMyDialog* CMyDialog::FindDialogByName(const char* name)
{
    if (!name)
        return nullptr;
    CLockGuard guard(theDialogMapLock);
    for (const auto& [id, dialog] : theDialogMap) {
        if (dialog && dialog->m_profileSection == name)
            return dialog;
    }
    return nullptr;
}
