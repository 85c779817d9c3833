#pragma once
// The calendar under a date field: a year band with arrows, twelve month cells, a Sunday-first
// grid of days, and the buttons "today" and "clear". It never changes the field: it posts
// WM_USER+1 to its owner, which takes the date.

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/Wnd.h"

class CMyDateTimeCtrl;

// Cell codes of the calendar.
enum CalendarCell : int {
    CAL_NOTHING = -1,
    CAL_PREV_YEAR = 3,
    CAL_NEXT_YEAR = 4,
    CAL_TODAY = 5,
    CAL_CLEAR = 6,
    CAL_MONTH_BASE = 20, // + month 1..12
    CAL_DAY_BASE = 50,   // + day 1..31
};

class CMyDateTimeDropWnd : public CWnd
{
  public:
    CMyDateTimeDropWnd();
    ~CMyDateTimeDropWnd() override;

    BOOL Create(CMyDateTimeCtrl* owner);
    void SetDate(int year, int month, int day);
    [[nodiscard]] int GetYear() const { return m_year; }
    [[nodiscard]] int GetMonth() const { return m_month; }
    [[nodiscard]] int GetDay() const { return m_day; }
    [[nodiscard]] static int Height() { return 296; }
    [[nodiscard]] static int Width() { return 232; }
    [[nodiscard]] static int MonthLength(int year, int month);
    // Weekday of the first of the month, Sunday 0.
    [[nodiscard]] static int FirstWeekday(int year, int month);
    [[nodiscard]] int HitTest(CPoint point) const;
    [[nodiscard]] CRect DayRect(int day) const { return m_dayRects[day - 1]; }
    [[nodiscard]] CRect MonthRect(int month) const { return m_monthRects[month - 1]; }
    [[nodiscard]] int GetMonthLength() const { return m_monthLength; }
    [[nodiscard]] BOOL IsCaptured() const { return m_captured; }

  protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    void LayoutDays();
    void ClickCell(int code);
    void DrawCell(CDC* dc, int code, bool pressed);
    void DrawCellNow(int code, bool pressed);
    CRect CellRect(int code) const;
    void PostOwner(WPARAM code);

    BOOL m_captured = FALSE;
    CRect m_prevYearRect;
    CRect m_nextYearRect;
    CRect m_todayRect;
    CRect m_clearRect;
    CRect m_monthArea;
    CRect m_dayArea;
    CRect m_pressedRect;
    BOOL m_pressed = FALSE;
    int m_width = 232;
    int m_headerHeight = 30;
    int m_monthRowHeight = 28;
    int m_weekHeight = 24;
    int m_dayRowHeight = 26;
    int m_bottomHeight = 28;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_monthLength = 30;
    int m_pressedCode = 0;
    CMyDateTimeCtrl* m_owner = nullptr;
    COLORREF m_borderColor = kPaletteCalendarBorder;
    COLORREF m_backColor = kPaletteWhiteBack;
    COLORREF m_headerColor = kPaletteCalendarDayHeader;
    COLORREF m_headerTextColor = kPaletteWhiteHeaderText;
    COLORREF m_bottomColor = kPaletteCalendarDayBack;
    CFont m_font;
    CRect m_monthRects[12];
    CRect m_dayRects[31];
};
