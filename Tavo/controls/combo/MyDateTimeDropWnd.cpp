/*
 * Turns mouse presses into cell codes and cell codes into either a new month or year to show or a
 * message to the owner. The constructor fixes the rects of the buttons and months, and LayoutDays
 * sets the day rects again after a change of year or month; hit testing and drawing both read
 * these rects. A click counts when it is released on the cell where it began: OnLButtonUp then
 * posts DATE_CELL back to this window, and ClickCell acts on it. Create has to run before anything
 * can be posted to the owner.
 */
#include "Tavo/controls/combo/MyDateTimeDropWnd.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/ComboEntry.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/SysTime.h"

namespace
{

constexpr const char* kMonthNames[12] = {"一", "二", "三", "四", "五",   "六",
                                         "七", "八", "九", "十", "十一", "十二"};
// Indexed like the result of FirstWeekday, with Sunday at 0.
constexpr const char* kWeekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};

SYSTEMTIME Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyDateTimeDropWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_DROP_PRIVATE, OnPrivate)
END_MESSAGE_MAP()

CMyDateTimeDropWnd::CMyDateTimeDropWnd()
{
    const SYSTEMTIME today = Today();
    m_year = today.wYear;
    m_month = today.wMonth;
    m_day = today.wDay;
    m_prevYearRect.SetRect(1, 1, 31, 31);
    m_nextYearRect.SetRect(m_width - 31, 1, m_width - 1, 31);
    m_todayRect.SetRect(1, 267, m_width / 2 - 1, 295);
    m_clearRect.SetRect(m_width - m_width / 2 + 1, 267, m_width - 1, 295);
    m_monthArea.SetRect(1, 31, m_width - 2, 87);
    // Six weeks of 26 pixels fill the height exactly: 111 + 6 * 26 = 267, where the bottom buttons
    // begin.
    m_dayArea.SetRect(3, 111, m_width + 1, 267);
    m_font.CreateFont(16, 0, 0, 0, 800, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "黑体");
    // Two rows of six cells, each 38 by 28: month 8 has column 1 and row 1, so its corner is at
    // 39, 59.
    for (int m = 1; m <= 12; ++m) {
        const int left = ((m - 1) % 6) * 38 + 1;
        const int top = 31 + ((m - 1) / 6) * 28;
        m_monthRects[m - 1].SetRect(left, top, left + 38, top + 28);
    }
    LayoutDays();
}

CMyDateTimeDropWnd::~CMyDateTimeDropWnd() = default;

BOOL CMyDateTimeDropWnd::Create(CMyDateTimeCtrl* owner)
{
    // The pointer is kept, not owned. The window starts at 100 by 120, smaller than the 232 by 296
    // the cells are laid out for, so it has to be resized before all of them can be seen.
    m_owner = owner;
    LPCTSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass, "", WS_POPUP | WS_CLIPCHILDREN,
                    CRect(0, 0, 100, 120), owner, 0);
}

int CMyDateTimeDropWnd::MonthLength(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets a plausible length instead of an index outside the table.
    if (month < 1 || month > 12)
        return 30;
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 has not.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return kDays[month - 1];
}

int CMyDateTimeDropWnd::FirstWeekday(int year, int month)
{
    // Sakamoto's rule for the Gregorian calendar.
    static constexpr int kOffsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 1 || month > 12)
        return 0;
    // January and February count with the year before, so that a leap day affects only the months
    // after it.
    int y = year;
    if (month < 3)
        y -= 1;
    // The final 1 is the day of the month. For January 2024, y is 2023 and the sum 2023 + 505 - 20
    // + 5 + 0 + 1 = 2514, which leaves 1, a Monday.
    const int w = (y + y / 4 - y / 100 + y / 400 + kOffsets[month - 1] + 1) % 7;
    // The remainder takes the sign of the sum, so a negative year could otherwise give a negative
    // weekday.
    return w < 0 ? w + 7 : w;
}

void CMyDateTimeDropWnd::SetDate(int year, int month, int day)
{
    // Year 0 means that there is no date: today is shown and the other two arguments are ignored.
    if (year == 0) {
        const SYSTEMTIME today = Today();
        m_year = today.wYear;
        m_month = today.wMonth;
        m_day = today.wDay;
    } else {
        m_year = year;
        m_month = month;
        m_day = day;
    }
    LayoutDays();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMyDateTimeDropWnd::LayoutDays()
{
    const int first = FirstWeekday(m_year, m_month);
    for (int d = 1; d <= 31; ++d) {
        // g counts cells from the Sunday of the first week. In February 2024, which starts on a
        // Thursday (4), day 10 has g = 13: column 6, row 1, corner at 195, 137.
        const int g = first + d - 1;
        const int left = (g % 7) * 32 + 3;
        const int top = 111 + (g / 7) * 26;
        m_dayRects[d - 1].SetRect(left, top, left + 32, top + 26);
    }
    // All 31 rects are set whatever the month; m_monthLength is what keeps the surplus ones from
    // being painted or hit. The day is cut to the new length, so 31 January becomes 29 February in
    // a leap year, and stays 29 when the user goes back.
    m_monthLength = MonthLength(m_year, m_month);
    if (m_day > m_monthLength)
        m_day = m_monthLength;
}

int CMyDateTimeDropWnd::HitTest(CPoint point) const
{
    const std::pair<const CRect*, int> buttons[] = {{&m_prevYearRect, CAL_PREV_YEAR},
                                                    {&m_nextYearRect, CAL_NEXT_YEAR},
                                                    {&m_todayRect, CAL_TODAY},
                                                    {&m_clearRect, CAL_CLEAR}};
    for (const auto& [rect, code] : buttons)
        if (rect->PtInRect(point))
            return code;
    if (m_monthArea.PtInRect(point)) {
        for (int m = 1; m <= 12; ++m)
            if (m_monthRects[m - 1].PtInRect(point))
                return CAL_MONTH_BASE + m;
    } else if (m_dayArea.PtInRect(point)) {
        // Blank cells before the first and after the last day lie inside the area but match no
        // day, and so end as CAL_NOTHING.
        for (int d = 1; d <= m_monthLength; ++d)
            if (m_dayRects[d - 1].PtInRect(point))
                return CAL_DAY_BASE + d;
    }
    return CAL_NOTHING;
}

CRect CMyDateTimeDropWnd::CellRect(int code) const
{
    switch (code) {
    case CAL_PREV_YEAR:
        return m_prevYearRect;
    case CAL_NEXT_YEAR:
        return m_nextYearRect;
    case CAL_TODAY:
        return m_todayRect;
    case CAL_CLEAR:
        return m_clearRect;
    default:
        break;
    }
    if (code > CAL_MONTH_BASE && code <= CAL_MONTH_BASE + 12)
        return m_monthRects[code - CAL_MONTH_BASE - 1];
    if (code > CAL_DAY_BASE && code <= CAL_DAY_BASE + 31)
        return m_dayRects[code - CAL_DAY_BASE - 1];
    return CRect();
}

void CMyDateTimeDropWnd::DrawCell(CDC* dc, int code, bool pressed)
{
    // The reverse of HitTest; an unknown code yields an empty rect and draws nothing.
    const CRect rect = CellRect(code);
    if (rect.IsRectEmpty())
        return;
    const SYSTEMTIME today = Today();
    CFont* oldFont = dc->SelectObject(&m_font);
    dc->SetBkMode(TRANSPARENT);
    constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const bool isMonth = code > CAL_MONTH_BASE && code <= CAL_MONTH_BASE + 12;
    const bool isDay = code > CAL_DAY_BASE && code <= CAL_DAY_BASE + 31;
    if (isMonth || isDay) {
        const int n = code - (isMonth ? CAL_MONTH_BASE : CAL_DAY_BASE);
        const bool selected = isMonth ? n == m_month : n == m_day;
        const bool current = isMonth ? n == today.wMonth : n == today.wDay;
        // The background is filled first because the text is drawn transparently and an earlier
        // ellipse may still be there; this lets one cell be redrawn alone.
        dc->FillSolidRect(&rect, m_backColor);
        COLORREF text = current ? kPaletteCalendarTodayText : kPaletteBlackText;
        if (pressed || selected) {
            // The numeral on a coloured ellipse: blue while pressed, red when selected.
            const COLORREF mark = pressed ? kPaletteCalendarPressedMark : kPaletteCalendarSelectedMark;
            CBrush brush(mark);
            CPen pen(PS_SOLID, 1, mark);
            CBrush* oldBrush = dc->SelectObject(&brush);
            CPen* oldPen = dc->SelectObject(&pen);
            dc->Ellipse(rect.left + 3, rect.top + 2, rect.right - 3, rect.bottom - 2);
            // Pen and brush must leave the DC before their destructors run at the end of this
            // block.
            dc->SelectObject(oldPen);
            dc->SelectObject(oldBrush);
            text = kPaletteWhiteText;
        }
        dc->SetTextColor(text);
        CString label;
        if (isMonth)
            label = kMonthNames[n - 1];
        else
            label.Format("%d", n);
        CRect r = rect;
        dc->DrawText(label, &r, kCentred);
    } else {
        const bool arrow = code == CAL_PREV_YEAR || code == CAL_NEXT_YEAR;
        const COLORREF face = arrow ? (pressed ? kPaletteCalendarDayHeaderPressed : m_headerColor)
                                    : (pressed ? kPaletteCalendarDayPressed : m_bottomColor);
        dc->FillSolidRect(&rect, face);
        dc->SetTextColor(arrow ? m_headerTextColor : kPaletteGrey40Text);
        const char* label = code == CAL_PREV_YEAR   ? "<"
                            : code == CAL_NEXT_YEAR ? ">"
                            : code == CAL_TODAY     ? "今天"
                                                    : "清除";
        CRect r = rect;
        dc->DrawText(CString(label), &r, kCentred);
    }
    dc->SelectObject(oldFont);
}

void CMyDateTimeDropWnd::DrawCellNow(int code, bool pressed)
{
    if (m_hWnd == nullptr)
        return;
    // Paints at once, outside WM_PAINT, so that the cell follows the mouse without repainting the
    // calendar.
    CClientDC dc(this);
    DrawCell(&dc, code, pressed);
}

BOOL CMyDateTimeDropWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased; OnPaint fills the whole client area itself, which avoids
    // flicker.
    return TRUE;
}

void CMyDateTimeDropWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_backColor);
    CBrush frame(m_borderColor);
    dc.FrameRect(&client, &frame);
    CRect band(31, 1, m_width - 31, 31);
    dc.FillSolidRect(&band, m_headerColor);
    CFont* oldFont = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_headerTextColor);
    CString year;
    year.Format("%d", m_year);
    dc.DrawText(year, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // DrawCell restores the font it found but not the text colour, which is why the weekday header
    // sets its own colour after this loop.
    for (int m = 1; m <= 12; ++m)
        DrawCell(&dc, CAL_MONTH_BASE + m, false);
    // The weekday header, Sunday first, over the day columns.
    dc.SetTextColor(kPaletteGrey90Text);
    for (int i = 0; i < 7; ++i) {
        CRect cell(i * 32 + 3, 87, i * 32 + 35, 107);
        dc.DrawText(CString(kWeekdays[i]), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    dc.SelectObject(oldFont);
    for (int d = 1; d <= m_monthLength; ++d)
        DrawCell(&dc, CAL_DAY_BASE + d, false);
    // Filled before the buttons, to cover the two-pixel gap between "today" and "clear".
    CRect bottom(1, 267, m_width - 1, 295);
    dc.FillSolidRect(&bottom, m_bottomColor);
    for (int code : {CAL_PREV_YEAR, CAL_NEXT_YEAR, CAL_TODAY, CAL_CLEAR})
        DrawCell(&dc, code, m_pressedCode == code);
}

void CMyDateTimeDropWnd::PostOwner(WPARAM code)
{
    // Posted, not sent, so the owner acts only after the current handler here has returned.
    if (m_owner != nullptr && m_owner->m_hWnd != nullptr)
        m_owner->PostMessage(WM_DROP_PRIVATE, code, 0);
}

void CMyDateTimeDropWnd::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // While the mouse is captured, clicks outside the window arrive here too; such a click asks
    // the owner to close the calendar. Capture is released only if this window still holds it.
    if (!client.PtInRect(point)) {
        PostOwner(DATE_CLOSE);
        if (m_captured && GetCapture() == this)
            ReleaseCapture();
        m_captured = FALSE;
        return;
    }
    m_pressed = TRUE;
    m_pressedCode = HitTest(point);
    if (m_pressedCode <= 0) {
        m_pressedRect.SetRectEmpty();
        return;
    }
    // Remembered so that OnMouseMove can show the cell released when the pointer leaves it and
    // pressed when it returns.
    m_pressedRect = CellRect(m_pressedCode);
    DrawCellNow(m_pressedCode, true);
}

void CMyDateTimeDropWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_pressed && m_pressedCode > 0)
        DrawCellNow(m_pressedCode, m_pressedRect.PtInRect(point) != FALSE);
}

void CMyDateTimeDropWnd::OnLButtonUp(UINT, CPoint point)
{
    if (!m_pressed)
        return;
    m_pressed = FALSE;
    const int code = HitTest(point);
    const int pressedCode = m_pressedCode;
    m_pressedCode = 0;
    // Releasing on another cell cancels the click. The post delays ClickCell until the redraw
    // below is done.
    if (code == pressedCode && code > 0)
        PostMessage(WM_DROP_PRIVATE, DATE_CELL, code);
    if (pressedCode > 0)
        DrawCellNow(pressedCode, code == pressedCode);
}

void CMyDateTimeDropWnd::OnSetFocus(CWnd*)
{
    // Passes the focus back, so that keys keep going to the field while the calendar is open.
    if (m_owner != nullptr && m_owner->m_hWnd != nullptr)
        m_owner->SetFocus();
}

void CMyDateTimeDropWnd::ClickCell(int code)
{
    if (code > CAL_DAY_BASE && code <= CAL_DAY_BASE + 31) {
        const int old = m_day;
        // Set before either redraw, as DrawCell marks the cell equal to m_day and the old one must
        // lose its mark. The message to the owner carries no date, so m_day must be right by then.
        m_day = code - CAL_DAY_BASE;
        if (old >= 1 && old <= m_monthLength)
            DrawCellNow(CAL_DAY_BASE + old, false);
        DrawCellNow(code, true);
        PostOwner(DATE_TAKE_DAY);
    } else if (code > CAL_MONTH_BASE && code <= CAL_MONTH_BASE + 12) {
        // Changing month or year only turns the page; nothing is posted to the owner until a day
        // is clicked.
        m_month = code - CAL_MONTH_BASE;
        LayoutDays();
        Invalidate(FALSE);
    } else if (code == CAL_PREV_YEAR || code == CAL_NEXT_YEAR) {
        m_year += code == CAL_PREV_YEAR ? -1 : 1;
        LayoutDays();
        Invalidate(FALSE);
    } else if (code == CAL_TODAY) {
        // Moves the calendar to today without telling the owner; the day still has to be clicked.
        SetDate(0, 0, 0);
    } else if (code == CAL_CLEAR) {
        PostOwner(DATE_CLEAR);
    }
}

LRESULT CMyDateTimeDropWnd::OnPrivate(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case DATE_RELEASE:
        if (m_captured && GetCapture() == this)
            ReleaseCapture();
        m_captured = FALSE;
        break;
    case DATE_CAPTURE:
        SetCapture();
        // Windows sends no WM_SETCURSOR during capture, so the arrow is set by hand.
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        m_captured = TRUE;
        SetFocus();
        break;
    case DATE_CELL:
        ClickCell(static_cast<int>(lParam));
        break;
    default:
        break;
    }
    return 0;
}
