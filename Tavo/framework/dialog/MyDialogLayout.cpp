// Placement of the item windows: the optional scaling of the design to the client area and the
// per-kind rules that centre single-line controls and keep buttons at their design size.

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/CaptionRowLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ExcelButtonsLayout.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

// Turns design rectangles into window positions, and also sizes the dialog and fills in item
// colours and form formatting. RecalcLayout places the caption buttons, runs the layout hooks,
// works out the scale factors and offsets, then hands the items to PlaceItemScaled, which applies
// the rule for each kind and moves the window. The scroll and centre offsets must be set before
// that, since PlaceItemScaled adds them. Scaled rectangles are recomputed from the design ones on
// each pass, so rounding does not pile up.
int Scale(int v, double factor)
{
    return static_cast<int>(v * factor);
}

// Scales edges rather than sizes, so neighbours that share an edge still do: at 1.5 an edge at 15
// lands on 22 for both.
CRect ScaleRect(const CRect& rect, double sx, double sy)
{
    return {Scale(rect.left, sx), Scale(rect.top, sy), Scale(rect.right, sx), Scale(rect.bottom, sy)};
}

// Shrinks the rectangle to about maxHeight, keeping it centred.
void CentreToHeight(CRect& rect, int maxHeight)
{
    // The result can miss maxHeight by a pixel: 30 with a limit of 25 loses 2 at each side and
    // becomes 26, while 26 loses 1 at each side and becomes 24.
    if (rect.Height() > maxHeight) {
        const int c = std::max(1, (rect.Height() - maxHeight) / 2);
        rect.top += c;
        rect.bottom -= c;
    }
}

// The pointer may be set before the window is created, so the handle is checked too. item must not
// be null.
bool HasWindow(const CControlItem* item)
{
    return item->window && item->window->GetSafeHwnd();
}

} // namespace

void CMyDialog::RecalcLayout()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();

    // Caption buttons right to left: close, maximise (restore in the same place), minimise.
    const int bw = m_captionButtonSize.cx;
    const int bh = m_captionButtonSize.cy;
    const int top = (m_captionHeight - bh) / 2;
    // x is the right edge of the next button. With a width of 800 and buttons 30 wide, close
    // starts at 762, x drops to 754 and maximise starts at 724. x moves only past buttons that
    // exist, so a missing one leaves no gap.
    int x = width - 8;
    auto place = [&](CMyButton* button) {
        if (button && button->GetSafeHwnd())
            SetWindowPosOnMonitor(button, nullptr, x - bw, top, bw, bh, SWP_NOZORDER);
    };
    if (m_closeButton && m_closeButton->GetSafeHwnd()) {
        place(m_closeButton.get());
        x -= bw + 8;
    }
    if (m_maximizeButton && m_maximizeButton->GetSafeHwnd()) {
        place(m_maximizeButton.get());
        place(m_restoreButton.get());
        x -= bw + 8;
    }
    place(m_minimizeButton.get());

    // These steps run before the items are placed, so design rectangles they change take effect in
    // the same pass.
    OnLayout();
    OnQueryRowLaid();
    KeepListCaptionsClearOfTheirRow(*this);
    KeepCaptionRowOffTheLayoutTools(*this);
    KeepExcelButtonsOffTheirNeighbours(*this);
    // Item coordinates start below the caption, so this offset moves design row 0 to just under
    // it.
    m_scrollOffset = CPoint(0, m_captionHeight);

    double sx = 1.0;
    double sy = 1.0;
    m_centerOffset = CPoint(0, 0);
    const int dw = m_designRect.Width();
    const int dh = m_designRect.Height();
    if (m_scaleToWindow && dw > 0 && dh > 0) {
        const int available = height - m_captionHeight;
        // The height the design would take at full client width; comparing it with the available
        // height decides which side limits the scale.
        const int fullHeight = static_cast<int>(static_cast<double>(width) / dw * dh);
        int used = width;
        // Height is the limit here. A 1000 by 500 design in a client 1200 wide with 400 available
        // would need 600, so used becomes 800, both factors are 0.8 and the centre offset is 200.
        if (available < fullHeight) {
            used = static_cast<int>(static_cast<double>(available) / dh * dw);
            sy = static_cast<double>(available) / dh;
        } else {
            sy = static_cast<double>(fullHeight) / dh;
        }
        sx = static_cast<double>(used) / dw;
        m_centerOffset.x = (width - used) / 2;
    }

    for (CControlItem* item : m_items) {
        if (item->type == ControlKind::Id)
            continue;
        const bool fixed = (item->fmt & kFmtUnscaled) != 0;
        PlaceItemScaled(fixed ? 1.0 : sx, fixed ? 1.0 : sy, item);
        // PlaceItemScaled descends only into items without a window, so a note's children are
        // placed from here. They take the note's factors, not their own unscaled flag.
        if (item->type == ControlKind::Note) {
            for (CControlItem* child : item->GetChildren())
                PlaceItemScaled(fixed ? 1.0 : sx, fixed ? 1.0 : sy, child);
        }
    }
    Invalidate(TRUE);
}

// Computes the item's scaled rectangles, then moves its window by the rule for its kind. An item
// without a window is a mere group: its children are placed instead, and a factor of 1.0 given to
// the group passes down to them.
void CMyDialog::PlaceItemScaled(double sx, double sy, CControlItem* item)
{
    if (!item || item->type == ControlKind::Id)
        return;
    item->name_rect = ScaleRect(item->name_rc, sx, sy);
    item->value_rect = ScaleRect(item->value_rc, sx, sy);
    // The alternative rectangle steers only the window; value_rect still holds the scaled
    // value_rc.
    CRect rect = (item->fmt & kFmtAltValueRect) ? ScaleRect(item->alt_value_rc, sx, sy) : item->value_rect;
    if (!HasWindow(item)) {
        for (CControlItem* child : item->GetChildren()) {
            if (child->type == ControlKind::Null)
                continue;
            const bool fixed = (child->fmt & kFmtUnscaled) != 0;
            PlaceItemScaled(fixed ? 1.0 : sx, fixed ? 1.0 : sy, child);
        }
        return;
    }

    const CString& kind = item->type;
    if (IsOneOf(kind, {"edit", "unit", "operator"})) {
        // The untouched field is kept because the embedded button is aligned to it, not to the
        // shrunken edit.
        const CRect before = rect;
        if (item->valuealign & kAlignMultiLine) {
            rect.top += 2;
            rect.left += 2;
            rect.right -= 1;
            rect.bottom -= 1;
        } else {
            CentreToHeight(rect, m_minItemHeight);
            rect.left += 1;
        }
        // A button as first child sits inside the field's right end. With the right edge at 200
        // and a button 20 wide, the edit ends at 176 and the button spans 178 to 198.
        if (kind == "edit" && item->GetChildCount() > 0 && item->GetChild(0)->type == ControlKind::Button) {
            CControlItem* button = item->GetChild(0);
            const int bw = button->value_rc.Width();
            rect.right -= bw + 4;
            // name_rc now holds coordinates that are already scaled, which is why the next call
            // uses factors of 1.0; other factors would scale them twice.
            button->name_rc = CRect(before.right - 2 - bw, before.top, before.right - 2, before.bottom);
            PlaceItemScaled(1.0, 1.0, button);
        }
    } else if (IsOneOf(kind, {"button", "push_button"})) {
        // Buttons keep their design size and only their position scales: left edge on name_rect,
        // centred vertically. In a scaled height of 40, a button 24 high moves down by 8.
        const int w = item->value_rc.Width();
        const int h = item->value_rc.Height();
        const CRect& scaled = item->name_rect;
        rect.left = scaled.left;
        rect.top = scaled.top + (scaled.Height() - h) / 2;
        rect.right = rect.left + w;
        rect.bottom = rect.top + h;
    } else if (kind == "checkbox") {
        rect = item->name_rect;
        // The width follows the box's ideal width only if the window really is a CMyCheckBox;
        // otherwise the scaled width stays.
        if (auto* box = dynamic_cast<CMyCheckBox*>(item->window))
            rect.right = rect.left + box->GetIdealWidth();
    } else if (IsOneOf(kind, {"combo", "date", "datetime", "time", "datemin"})) {
        // These kinds are limited by m_minLineHeight, single-line edits by m_minItemHeight.
        CentreToHeight(rect, m_minLineHeight);
        rect.left += 1;
        rect.right -= 1;
    } else if (IsOneOf(kind, {"list", "pic_url"})) {
        rect.DeflateRect(1, 1);
    }

    rect.OffsetRect(m_scrollOffset);
    // Unscaled items stay at their design position, so they must not shift with the centred
    // design.
    if (!(item->fmt & kFmtUnscaled))
        rect.OffsetRect(m_centerOffset);
    MoveWindowOnMonitor(item->window, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    // MoveWindowOnMonitor returns early when nothing moved, so the repaint is requested
    // separately.
    item->window->Invalidate(TRUE);
}

void MoveWindowOnMonitor(CWnd* wnd, int x, int y, int width, int height, BOOL repaint)
{
    if (!wnd || !wnd->GetSafeHwnd())
        return;
    CRect current;
    wnd->GetWindowRect(&current);
    // GetWindowRect gives screen coordinates, while x and y of a child are relative to its parent.
    // The style check matters because GetParent can return the owner of a top-level window.
    if (CWnd* parent = wnd->GetParent(); parent && (wnd->GetStyle() & WS_CHILD))
        parent->ScreenToClient(&current);
    if (current.left == x && current.top == y && current.Width() == width && current.Height() == height)
        return;
    // Child windows are placed in their parent's client coordinates; a top-level window is
    // placed in virtual-desktop coordinates, which already carry the monitor's origin.
    wnd->MoveWindow(x, y, width, height, repaint);
}

void SetWindowPosOnMonitor(CWnd* wnd, const CWnd* insertAfter, int x, int y, int width, int height,
                           UINT flags)
{
    if (!wnd || !wnd->GetSafeHwnd())
        return;
    wnd->SetWindowPos(insertAfter, x, y, width, height, flags);
}

// Enlarges the requested size for the session's font size, then limits it to the monitor: 1000 by
// 700 with font size 1 becomes 1100 by 770 before the limits apply.
CSize CMyDialog::FitSizeToScreen(int width, int height)
{
    const int fontSize = SessionFontSize();
    const float factor = fontSize == 1 ? 1.1F : (fontSize == 2 ? 1.2F : 1.0F);
    const int w = static_cast<int>(static_cast<float>(width) * factor);
    const int h = static_cast<int>(static_cast<float>(height) * factor);

    RECT workArea{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    // The work area stands in until the monitor nearest to the window has been found.
    CRect monitor = workArea;
    CRect window;
    if (m_hWnd)
        GetWindowRect(&window);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (HMONITOR handle = MonitorFromPoint(window.CenterPoint(), MONITOR_DEFAULTTONEAREST);
        handle && GetMonitorInfo(handle, &info))
        monitor = info.rcMonitor;

    int taskbar = 80;
    if (HWND tray = FindWindow("Shell_TrayWnd", "")) {
        CRect trayRect;
        ::GetWindowRect(tray, &trayRect);
        // A bar taller than it is wide stands at the side, so its height says nothing about the
        // rows it takes and 80 is kept. A bar 1920 by 48 reserves 48, leaving 1032 of 1080.
        taskbar = trayRect.Height() >= trayRect.Width() ? 80 : trayRect.Height();
    } else {
        monitor = workArea;
    }
    const int resultWidth = w < monitor.Width() ? w : monitor.Width() - 40;
    const int resultHeight = h < monitor.Height() - taskbar ? h : monitor.Height() - taskbar;
    return {resultWidth, resultHeight};
}

void CMyDialog::TakeClientSizeAsRequested()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_requestedWidth = client.Width();
    m_requestedHeight = client.Height();
}

// Gives the item and its whole subtree the dialog's colours. A list's header colour is overwritten
// each time; the other colours are filled in only where unset, so an item's own choice survives.
void CMyDialog::ApplyItemColors(CControlItem* item)
{
    if (!item)
        return;
    if (item->type == ControlKind::List)
        ItemHeaderColor(*item) = m_listHeaderColor;
    // Pairs an accessor that returns a reference to the item's colour with the dialog's default,
    // so one loop can test and set them.
    struct Default {
        ItemColor& (*field)(CControlItem&);
        COLORREF value;
    };
    const Default defaults[] = {
        {ItemFaceColor, m_faceColor},           {ItemTextColor, m_textColor},
        {ItemCheckTextColor, m_checkTextColor}, {ItemFillColor, m_fillColor},
        {ItemOuterColor, m_backgroundColor},    {ItemDisabledFaceColor, m_disabledFaceColor},
        {ItemDisabledTextColor, m_textColor},   {ItemHoverFaceColor, m_hoverFaceColor},
        {ItemSelectColor, m_selectColor},       {ItemHoverTextColor, m_hoverTextColor},
        {ItemDownFaceColor, m_downFaceColor},   {ItemDownTextColor, m_downTextColor},
    };
    for (const Default& entry : defaults) {
        ItemColor& color = entry.field(*item);
        if (!color.IsSet())
            color = entry.value;
    }
    for (CControlItem* child : item->GetChildren())
        ApplyItemColors(child);
}

// Formats only the direct children; nested items are not visited. The kinds listed below and an
// item named "title" are left as they are.
void CMyDialog::StyleFormItems(CControlItem* form)
{
    if (!form)
        return;
    for (CControlItem* child : form->GetChildren()) {
        if (IsOneOf(child->type, {"list", "button", "push_button", "checkbox", "unit", "info_bar", "pic_url",
                                  "pic", "jpg", "png", "radio"}) ||
            child->name == "title")
            continue;
        if (child->type != "title")
            child->namealign = (child->namealign & kAlignStyleBits) | kAlignRight;
        if (child->db_type == ValueKind::Float || child->db_type == ValueKind::Int)
            child->length = 12;
        child->fmt |= kFmtFramed;
        // Multi-line and style bits survive and other alignment bits are replaced by left;
        // PlaceItemScaled depends on the multi-line bit to keep tall edits tall.
        child->valuealign = (child->valuealign & (kAlignMultiLine | kAlignStyleBits)) | kAlignLeft;
    }
}
