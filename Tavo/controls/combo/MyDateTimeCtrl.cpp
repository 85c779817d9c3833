#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include <cctype>

#include "Tavo/controls/EditEx.h"
#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/combo/ComboEntry.h"
#include "Tavo/controls/combo/DropArrow.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/SysTime.h"

namespace
{

constexpr UINT kIconStrip = 148;
// The fields start this far in; the drop button takes this much of the right edge.
constexpr int kFieldLeft = 2;
constexpr int kDropButtonWidth = 17;

// One character place: a digit's width rounded up, so that two digits never overflow their field.
int PlaceWidth(int digitsWidth)
{
    return (digitsWidth + 3) / 4;
}

// Reads 1 to maxDigits digits at pos; false when there is none or one digit too many.
bool ReadNumber(const CString& text, int& pos, int maxDigits, int& value)
{
    const int start = pos;
    value = 0;
    while (pos < text.GetLength() && isdigit(static_cast<unsigned char>(text[pos]))) {
        if (pos - start == maxDigits)
            return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

bool At(const CString& text, int pos, char c)
{
    return pos < text.GetLength() && text[pos] == c;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyDateTimeCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_DROP_PRIVATE, OnPrivate)
END_MESSAGE_MAP()

CMyDateTimeCtrl::CMyDateTimeCtrl()
{
    SetNow();
    m_icons.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4);
}

CMyDateTimeCtrl::~CMyDateTimeCtrl() = default;

BOOL CMyDateTimeCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, rect, pParentWnd, nID);
}

int CMyDateTimeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CBitmap strip;
    if (strip.LoadBitmap(kIconStrip))
        m_icons.Add(&strip, kPaletteRedImageMask);
    if (!m_calendar.Create(this))
        return -1;
    Layout();
    return 0;
}

void CMyDateTimeCtrl::OnDestroy()
{
    m_font = nullptr; // the form owns it
    CWnd::OnDestroy();
}

void CMyDateTimeCtrl::SetKind(int kind)
{
    m_kind = kind;
    m_currentField = FirstField();
    if (m_hWnd != nullptr)
        Layout();
}

int CMyDateTimeCtrl::FirstField() const
{
    return m_kind == KIND_TIME ? FIELD_HOUR : FIELD_YEAR;
}

int CMyDateTimeCtrl::LastField() const
{
    switch (m_kind) {
    case KIND_DATE:
        return FIELD_DAY;
    case KIND_DATEMIN:
        return FIELD_MINUTE;
    default:
        return m_secondsHidden ? FIELD_MINUTE : FIELD_SECOND;
    }
}

bool CMyDateTimeCtrl::SetText(const CString& text)
{
    int v[6] = {};
    if (!text.IsEmpty()) {
        int pos = 0;
        if (!ReadNumber(text, pos, 4, v[0]) || !At(text, pos++, '-'))
            return false;
        if (!ReadNumber(text, pos, 2, v[1]) || !At(text, pos++, '-'))
            return false;
        if (!ReadNumber(text, pos, 2, v[2]))
            return false;
        if (At(text, pos, ' ')) {
            ++pos;
            for (int part = 3; part < 6 && pos < text.GetLength(); ++part) {
                if (!ReadNumber(text, pos, 2, v[part]))
                    return false;
                if (part < 5 && !At(text, pos, ':'))
                    break;
                if (part < 5)
                    ++pos;
            }
        } else if (pos < text.GetLength()) {
            return false;
        }
        // An empty date (all zeros, as GetText writes it) is fine; any other must exist.
        const bool emptyDate = v[0] == 0 && v[1] == 0 && v[2] == 0;
        if (!emptyDate && (v[0] < 1 || v[1] < 1 || v[1] > 12 || v[2] < 1 ||
                           v[2] > CMyDateTimeDropWnd::MonthLength(v[0], v[1])))
            return false;
        if (v[3] > 23 || v[4] > 59 || v[5] > 59)
            return false;
    }
    m_year = v[0];
    m_month = v[1];
    m_day = v[2];
    m_hour = v[3];
    m_minute = v[4];
    m_second = v[5];
    // A late answer's date, come while the caret waited in the box, gives way to the next digit
    // as a selected text does to the next key.
    m_nextDigitStartsField = late_fill::Now() && m_hWnd != nullptr && ::GetFocus() == m_hWnd;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
    return true;
}

CString CMyDateTimeCtrl::GetText() const
{
    CString text;
    switch (m_kind) {
    case KIND_DATE:
        text.Format("%04d-%02d-%02d", m_year, m_month, m_day);
        break;
    case KIND_DATETIME:
        text.Format("%04d-%02d-%02d %02d:%02d:%02d", m_year, m_month, m_day, m_hour, m_minute, m_second);
        break;
    case KIND_DATEMIN:
        text.Format("%04d-%02d-%02d %02d:%02d:00", m_year, m_month, m_day, m_hour, m_minute);
        break;
    default:
        text.Format("%02d:%02d:%02d", m_hour, m_minute, m_second);
        break;
    }
    return text;
}

CString CMyDateTimeCtrl::GetDateText() const
{
    CString text;
    if (m_year > 0 && m_month > 0 && m_day > 0)
        text.Format("%04d-%02d-%02d", m_year, m_month, m_day);
    return text;
}

CString CMyDateTimeCtrl::GetTimeText() const
{
    CString text;
    text.Format("%02d:%02d:%02d", m_hour, m_minute, m_second);
    return text;
}

void CMyDateTimeCtrl::Clear()
{
    m_year = m_month = m_day = m_hour = m_minute = m_second = 0;
    m_currentField = FirstField();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMyDateTimeCtrl::SetNow()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    m_year = now.wYear;
    m_month = now.wMonth;
    m_day = now.wDay;
    m_hour = now.wHour;
    m_minute = now.wMinute;
    m_second = now.wSecond;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMyDateTimeCtrl::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_hWnd != nullptr) {
        EnableWindow(enabled ? TRUE : FALSE);
        Invalidate(FALSE);
    }
}

void CMyDateTimeCtrl::SetFont(CFont* font)
{
    if (m_hWnd != nullptr)
        CWnd::SetFont(font, TRUE);
    m_font = font;
    if (m_hWnd != nullptr)
        Layout();
}

int CMyDateTimeCtrl::FittingWidth(int digitsWidth, int kind)
{
    // Character places of "yyyy-mm-dd", "hh:mm:ss", "yyyy-mm-dd hh:mm" and the full stamp.
    const int places = kind == KIND_TIME ? 8 : kind == KIND_DATE ? 10 : kind == KIND_DATEMIN ? 16 : 19;
    return places * PlaceWidth(digitsWidth) + kFieldLeft + kDropButtonWidth + 1;
}

void CMyDateTimeCtrl::Layout()
{
    int w = 10;
    {
        CClientDC dc(this);
        CFont* font = m_font != nullptr ? m_font : GetFont();
        CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
        w = PlaceWidth(dc.GetTextExtent(CString("2014")).cx);
        if (old != nullptr)
            dc.SelectObject(old);
    }
    CRect client;
    GetClientRect(&client);
    const int cx = client.Width();
    const int cy = client.Height();
    m_buttonRect.SetRect(cx - kDropButtonWidth, 0, cx - 1, cy);
    for (CRect& r : m_fieldRects)
        r.SetRectEmpty();
    // A date and time in a box too narrow for its seconds shows them to the minute, every digit
    // whole, rather than a second cut under the button; the seconds are kept all the same.
    m_secondsHidden = m_kind == KIND_DATETIME && 19 * w + kFieldLeft + kDropButtonWidth + 1 > cx;
    if (m_currentField > LastField())
        m_currentField = LastField();
    auto place = [&](int field, int from, int to) {
        m_fieldRects[field].SetRect(from * w + kFieldLeft, 1, to * w + kFieldLeft, cy - 1);
    };
    if (m_kind == KIND_TIME) {
        place(FIELD_HOUR, 0, 2);
        place(FIELD_MINUTE, 3, 5);
        place(FIELD_SECOND, 6, 8);
        return;
    }
    place(FIELD_YEAR, 0, 4);
    place(FIELD_MONTH, 5, 7);
    place(FIELD_DAY, 8, 10);
    place(FIELD_HOUR, 11, 13);
    place(FIELD_MINUTE, 14, 16);
    if (m_kind != KIND_DATEMIN && !m_secondsHidden)
        place(FIELD_SECOND, 17, 19);
}

void CMyDateTimeCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx != 0 && cy != 0)
        Layout();
}

BOOL CMyDateTimeCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMyDateTimeCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const bool isFocus = GetFocus() == this;
    dc.FillSolidRect(&client,
                     m_enabled ? m_backColor : (isFocus ? m_disabledFocusBackColor : m_disabledBackColor));
    CFont* font = m_font != nullptr ? m_font : GetFont();
    CFont* oldFont = font != nullptr ? dc.SelectObject(font) : nullptr;
    dc.SetTextColor(m_textColor);
    dc.SetBkMode(TRANSPARENT);
    constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const int values[6] = {m_year, m_month, m_day, m_hour, m_minute, m_second};

    // The text area ends where the drop button begins: nothing is drawn under the arrow.
    const int textRight = m_buttonRect.left;
    auto drawField = [&](int field, const CString& text) {
        CRect r = m_fieldRects[field];
        if (r.left >= textRight)
            return false;
        r.right = std::min(r.right, textRight);
        const bool lit = field == m_currentField && m_focused && m_enabled;
        if (lit)
            dc.FillSolidRect(&r, m_highlightBackColor);
        if (!text.IsEmpty()) {
            dc.SetTextColor(lit ? m_highlightTextColor : m_textColor);
            dc.DrawText(text, &r, kCentred);
            dc.SetTextColor(m_textColor);
        }
        return true;
    };
    auto gap = [&](int leftField, const char* separator) {
        CRect r(m_fieldRects[leftField].right, 1, m_fieldRects[leftField + 1].left, client.bottom - 1);
        r.right = std::min(r.right, textRight);
        if (r.left < r.right)
            dc.DrawText(separator, 1, &r, kCentred);
    };
    // An empty date shows no digits and no separators (a time of all zeros is midnight); a field
    // emptied while typing shows blank.
    const bool empty = m_kind != KIND_TIME && (m_year | m_month | m_day | m_hour | m_minute | m_second) == 0;
    if (m_kind != KIND_TIME) {
        const char* formats[3] = {"%d", "%02d", "%02d"};
        for (int f = FIELD_YEAR; f <= FIELD_DAY; ++f) {
            CString text;
            if (values[f] != 0)
                text.Format(formats[f], values[f]);
            if (!drawField(f, text))
                break;
            if (f < FIELD_DAY && !empty)
                gap(f, "-");
        }
    }
    if (m_kind != KIND_DATE) {
        const int last = LastField();
        for (int f = FIELD_HOUR; f <= last; ++f) {
            CString text;
            if (!empty)
                text.Format("%02d", values[f]);
            if (!drawField(f, text))
                break;
            if (f < last && !empty)
                gap(f, ":");
        }
    }
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
    if (m_enabled)
        DrawDropArrow(&dc, m_buttonRect, m_icons);
}

void CMyDateTimeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    m_focused = true;
    if (m_enabled) {
        CRect drop = m_buttonRect;
        drop.left = m_fieldRects[LastField()].right;
        if (m_kind != KIND_TIME && drop.PtInRect(point)) {
            if (!m_calendarOpen)
                PostMessage(WM_DROP_PRIVATE, DATE_OPEN, 0);
        } else {
            for (int f = FirstField(); f <= LastField(); ++f) {
                if (m_fieldRects[f].PtInRect(point) && f != m_currentField) {
                    m_currentField = f;
                    Invalidate(FALSE);
                    break;
                }
            }
        }
    }
    CWnd::OnLButtonDown(nFlags, point);
}

BOOL CMyDateTimeCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        WPARAM code = 0;
        switch (pMsg->wParam) {
        case VK_BACK:
        case VK_DELETE:
            code = DATE_EMPTY_FIELD;
            break;
        case VK_LEFT:
        case VK_UP:
            code = DATE_PREV_FIELD;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            code = DATE_NEXT_FIELD;
            break;
        default:
            break;
        }
        if (code != 0) {
            PostMessage(WM_DROP_PRIVATE, code, 0);
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CMyDateTimeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar >= '0' && nChar <= '9')
        TypeDigit(static_cast<int>(nChar - '0'));
    else if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD0 + 9)
        TypeDigit(static_cast<int>(nChar - VK_NUMPAD0));
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMyDateTimeCtrl::TypeDigit(int digit)
{
    int* fields[6] = {&m_year, &m_month, &m_day, &m_hour, &m_minute, &m_second};
    const int before[6] = {m_year, m_month, m_day, m_hour, m_minute, m_second};
    int& field = *fields[m_currentField];
    const long long n = m_nextDigitStartsField ? digit : static_cast<long long>(field) * 10 + digit;
    m_nextDigitStartsField = false;
    switch (m_currentField) {
    case FIELD_YEAR:
        field = n > 9999 ? digit : static_cast<int>(n);
        break;
    case FIELD_MONTH: {
        const int month = n > 12 ? digit : static_cast<int>(n);
        if (CMyDateTimeDropWnd::MonthLength(m_year, month) >= m_day)
            field = month;
        break;
    }
    case FIELD_DAY:
        field = n > CMyDateTimeDropWnd::MonthLength(m_year, m_month) ? digit : static_cast<int>(n);
        break;
    case FIELD_HOUR:
        field = n > 23 ? digit : static_cast<int>(n);
        break;
    default:
        field = n >= 60 ? digit : static_cast<int>(n);
        break;
    }
    Invalidate(FALSE);
    for (int i = 0; i < 6; ++i) {
        if (*fields[i] != before[i]) {
            NotifyChanged();
            break;
        }
    }
}

void CMyDateTimeCtrl::NotifyChanged()
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CMyDateTimeCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    m_focused = true;
    Invalidate(FALSE);
}

void CMyDateTimeCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    m_focused = false;
    Invalidate(FALSE);
}

void CMyDateTimeCtrl::OpenCalendar()
{
    if (m_kind == KIND_TIME || m_calendar.m_hWnd == nullptr)
        return;
    m_calendarOpen = true;
    m_calendar.SetDate(m_year, m_month, m_day);
    const int h = CMyDateTimeDropWnd::Height();
    const int w = CMyDateTimeDropWnd::Width();
    CRect field;
    GetWindowRect(&field);
    // The calendar stays inside the work area of the monitor that shows the field.
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    CRect work;
    if (GetMonitorInfo(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    int x = field.left;
    int y = field.bottom;
    if (work.bottom < field.bottom + h)
        y = field.top - h - 2;
    if (x + w > work.right)
        x = work.right - w;
    if (x < work.left)
        x = work.left;
    m_calendar.SetWindowPos(nullptr, x, y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOZORDER);
    m_calendar.PostMessage(WM_DROP_PRIVATE, DATE_CAPTURE, 0);
    Invalidate(FALSE);
}

void CMyDateTimeCtrl::CloseCalendar()
{
    m_calendar.SendMessage(WM_DROP_PRIVATE, DATE_RELEASE, 0);
    m_calendar.ShowWindow(SW_HIDE);
}

LRESULT CMyDateTimeCtrl::OnPrivate(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case DATE_CLOSE:
        CloseCalendar();
        SetFocus();
        m_calendarOpen = false;
        Invalidate(FALSE);
        break;
    case DATE_OPEN:
        OpenCalendar();
        break;
    case DATE_TAKE_DAY: {
        CloseCalendar();
        const bool changed = m_year != m_calendar.GetYear() || m_month != m_calendar.GetMonth() ||
                             m_day != m_calendar.GetDay();
        m_year = m_calendar.GetYear();
        m_month = m_calendar.GetMonth();
        m_day = m_calendar.GetDay();
        if (changed)
            NotifyChanged();
        SetFocus();
        m_calendarOpen = false;
        Invalidate(FALSE);
        break;
    }
    case DATE_CLEAR: {
        const bool hadValue = (m_year | m_month | m_day | m_hour | m_minute | m_second) != 0;
        m_year = m_month = m_day = m_hour = m_minute = m_second = 0;
        PostMessage(WM_DROP_PRIVATE, DATE_CLOSE, 0);
        Invalidate(FALSE);
        if (hadValue)
            NotifyChanged();
        break;
    }
    case DATE_PREV_FIELD:
        m_currentField = std::max(FirstField(), m_currentField - 1);
        Invalidate(FALSE);
        break;
    case DATE_NEXT_FIELD:
        m_currentField = std::min(LastField(), m_currentField + 1);
        Invalidate(FALSE);
        break;
    case DATE_EMPTY_FIELD: {
        int* fields[6] = {&m_year, &m_month, &m_day, &m_hour, &m_minute, &m_second};
        *fields[m_currentField] = 0;
        Invalidate(FALSE);
        break;
    }
    default:
        break;
    }
    return 0;
}
