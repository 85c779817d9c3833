#pragma once
// The owner-drawn field of date, date-time and time items and the grid's date editor: six
// integer fields typed digit by digit, a calendar for the kinds with a date, and WM_MY_NOTIFY
// code 25 to the parent on every change by the user.

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyDateTimeDropWnd.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/windows/Wnd.h"

class CFont;

// Codes of WM_USER+1 between the date field and its calendar.
enum DateCode : WPARAM {
    DATE_CLOSE = 1,
    DATE_OPEN = 2,
    DATE_TAKE_DAY = 3,
    DATE_RELEASE = 4,
    DATE_CAPTURE = 5,
    DATE_CELL = 6,
    DATE_CLEAR = 7,
    DATE_PREV_FIELD = 8,
    DATE_NEXT_FIELD = 9,
    DATE_EMPTY_FIELD = 10,
};

enum DateField : int { FIELD_YEAR, FIELD_MONTH, FIELD_DAY, FIELD_HOUR, FIELD_MINUTE, FIELD_SECOND };

class CMyDateTimeCtrl : public CWnd
{
  public:
    // Kinds: 1 date, 2 date-time, 3 time, 4 date-time to the minute.
    enum { KIND_DATE = 1, KIND_DATETIME = 2, KIND_TIME = 3, KIND_DATEMIN = 4 };

    CMyDateTimeCtrl();
    ~CMyDateTimeCtrl() override;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The client width that shows every field of the kind left of the drop button, in a font
    // whose four digits "2014" measure digitsWidth.
    [[nodiscard]] static int FittingWidth(int digitsWidth, int kind = KIND_DATE);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetKind(int kind);
    [[nodiscard]] int GetKind() const { return m_kind; }
    // Parses "y-m-d[ h:m:s]"; false (and nothing changed) for a malformed or impossible date.
    [[nodiscard]] bool SetText(const CString& text);
    [[nodiscard]] CString GetText() const;
    [[nodiscard]] CString GetDateText() const;
    [[nodiscard]] CString GetTimeText() const;
    void Clear();
    void SetNow();
    void SetEnabled(bool enabled);
    void SetFont(CFont* font);
    void SetHighlightBackColor(COLORREF color) { m_highlightBackColor = color; }
    void SetHighlightTextColor(COLORREF color) { m_highlightTextColor = color; }
    void SetDisabledBackColor(COLORREF color) { m_disabledBackColor = color; }
    void SetDisabledFocusBackColor(COLORREF color) { m_disabledFocusBackColor = color; }

    [[nodiscard]] int GetYear() const { return m_year; }
    [[nodiscard]] int GetMonth() const { return m_month; }
    [[nodiscard]] int GetDay() const { return m_day; }
    [[nodiscard]] int GetHour() const { return m_hour; }
    [[nodiscard]] int GetMinute() const { return m_minute; }
    [[nodiscard]] int GetSecond() const { return m_second; }
    [[nodiscard]] int GetCurrentField() const { return m_currentField; }
    [[nodiscard]] bool IsCalendarOpen() const { return m_calendarOpen; }
    [[nodiscard]] CMyDateTimeDropWnd& GetCalendar() { return m_calendar; }
    [[nodiscard]] CRect GetFieldRect(int field) const { return m_fieldRects[field]; }
    [[nodiscard]] CRect GetButtonRect() const { return m_buttonRect; }

    COLORREF m_backColor = kPaletteWhiteBack;
    COLORREF m_textColor = kPaletteBlackText;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    void Layout();
    void OpenCalendar();
    void CloseCalendar();
    void TypeDigit(int digit);
    [[nodiscard]] int FirstField() const;
    [[nodiscard]] int LastField() const;
    void NotifyChanged();

    // A date and time laid out without its seconds: the box is too narrow for them.
    bool m_secondsHidden = false;
    bool m_calendarOpen = false;
    bool m_nextDigitStartsField = false;
    bool m_focused = false;
    bool m_enabled = true;
    COLORREF m_highlightBackColor = kPaletteDateFieldHighlightBack;
    COLORREF m_highlightTextColor = kPaletteDateFieldHighlightText;
    COLORREF m_disabledFocusBackColor = kPaletteDateFieldDisabledFocusBack;
    COLORREF m_disabledBackColor = kPaletteGrey250DisabledBack;
    CRect m_fieldRects[6];
    CRect m_buttonRect;
    CImageList m_icons;
    int m_currentField = FIELD_YEAR;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_hour = 0;
    int m_second = 0;
    int m_minute = 0;
    int m_kind = KIND_DATE;
    CFont* m_font = nullptr;
    CMyDateTimeDropWnd m_calendar;
};
