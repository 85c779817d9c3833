// The date field: typing digits field by field, parsing and range checks, the calendar's days
// and its choice through real clicks, placement, and a rendered calendar.

#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/ComboEntry.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "platform/gdi/PaintDC.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

#include <optional>

using namespace platform::test;

namespace
{

constexpr int kDateId = 2701;

class DateTimeCtrlTest : public ControlsWindowTest
{
  protected:
    void Create(int kind, CRect rect = CRect(10, 10, 230, 36))
    {
        date.SetKind(kind);
        ASSERT_TRUE(date.Create(rect, &host, kDateId));
        Click(date.m_hWnd, POINT{3, 5}); // focus, year field
        ProcessEvents();
    }
    void Type(const char* digits)
    {
        for (const char* p = digits; *p != 0; ++p)
            KeyPress(static_cast<UINT>(*p));
        ProcessEvents();
    }
    void Key(UINT vk)
    {
        KeyPress(vk);
        ProcessEvents();
    }

    CMyDateTimeCtrl date;
};

TEST_F(DateTimeCtrlTest, TypingFourDigitsReplacesTheYearStepByStep)
{
    Create(CMyDateTimeCtrl::KIND_DATE);
    ASSERT_TRUE(date.SetText("2024-03-15"));
    log->Clear();
    const int expected[] = {2, 20, 202, 2025};
    for (int i = 0; i < 4; ++i) {
        Type(std::string(1, "2025"[i]).c_str());
        EXPECT_EQ(date.GetYear(), expected[i]);
    }
    EXPECT_EQ(CountCode(kDateId, NOTIFY_TEXT_CHANGED), 4);
}

TEST_F(DateTimeCtrlTest, DigitsRespectMonthLengthsAndTimeLimits)
{
    Create(CMyDateTimeCtrl::KIND_DATETIME);
    ASSERT_TRUE(date.SetText("2023-03-31 12:05:00"));
    Key(VK_RIGHT); // month
    Type("2");     // 32 > 12 gives 2, but February has no 31st: the month stays
    EXPECT_EQ(date.GetMonth(), 3);
    ASSERT_TRUE(date.SetText("2024-02-15 12:05:00"));
    Key(VK_RIGHT); // day
    Type("3");
    EXPECT_EQ(date.GetDay(), 3); // 153 > 29
    Type("1");
    EXPECT_EQ(date.GetDay(), 1); // 31 > 29
    Key(VK_RIGHT);               // hour 12
    Type("5");
    EXPECT_EQ(date.GetHour(), 5);
    Key(VK_RIGHT); // minute 5
    Type("9");
    EXPECT_EQ(date.GetMinute(), 59);
    Type("9");
    EXPECT_EQ(date.GetMinute(), 9);
}

// A date a late answer fills in while the caret is in the box gives way to the next digit, as a
// selected text does; a date the page sets goes on with the digits typed after it.
TEST_F(DateTimeCtrlTest, ADateFilledWhileTheCaretWaitsGivesWayToTheNextDigit)
{
    // The month after each of two 1s typed onto January.
    const struct {
        const char* what;
        bool fill;
        int afterFirst;
        int afterSecond;
    } cases[] = {{"filled by an answer", true, 1, 11}, {"set by the page", false, 11, 1}};
    Create(CMyDateTimeCtrl::KIND_DATE);
    Key(VK_RIGHT); // month
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::optional<late_fill::Scope> fill;
            if (c.fill)
                fill.emplace();
            ASSERT_TRUE(date.SetText("2024-01-15"));
        }
        Type("1");
        EXPECT_EQ(date.GetMonth(), c.afterFirst);
        Type("1");
        EXPECT_EQ(date.GetMonth(), c.afterSecond);
    }
}

TEST_F(DateTimeCtrlTest, BackspaceEmptiesAFieldWithoutNotifying)
{
    Create(CMyDateTimeCtrl::KIND_DATE);
    ASSERT_TRUE(date.SetText("2024-05-06"));
    Key(VK_RIGHT);
    log->Clear();
    Key(VK_BACK);
    EXPECT_EQ(date.GetMonth(), 0);
    EXPECT_EQ(CountCode(kDateId, NOTIFY_TEXT_CHANGED), 0);
    EXPECT_EQ(date.GetDateText(), "");
    Type("7");
    EXPECT_EQ(date.GetMonth(), 7);
}

TEST_F(DateTimeCtrlTest, KindFourStopsAtTheMinuteAndEndsInZeroSeconds)
{
    Create(CMyDateTimeCtrl::KIND_DATEMIN);
    ASSERT_TRUE(date.SetText("2024-05-06 07:08:09"));
    for (int i = 0; i < 8; ++i)
        Key(VK_RIGHT);
    EXPECT_EQ(date.GetCurrentField(), FIELD_MINUTE);
    EXPECT_EQ(date.GetText(), "2024-05-06 07:08:00");
    EXPECT_TRUE(date.GetFieldRect(FIELD_SECOND).IsRectEmpty());
}

TEST(DateTimeTextTest, ParsesAndRefusesTexts)
{
    struct Case {
        const char* text;
        bool ok;
        const char* shown; // GetText of a date-time control after a successful parse
    } cases[] = {
        {"2024-5-6 7:8:9", true, "2024-05-06 07:08:09"},
        {"2024-05-06", true, "2024-05-06 00:00:00"},
        {"", true, "0000-00-00 00:00:00"},
        {"0000-00-00 00:00:00", true, "0000-00-00 00:00:00"},
        {"2024-02-29", true, "2024-02-29 00:00:00"},
        {"12:30:00", false, nullptr},
        {"2024/05/06", false, nullptr},
        {"20245-01-01", false, nullptr},
        {"2024-123-01", false, nullptr},
        {"2024-13-45", false, nullptr}, // no such date
        {"2023-02-29", false, nullptr},
        {"2024-05-06 24:00:00", false, nullptr},
        {"2024-05-06 10:61", false, nullptr},
        {"2024-05-06 10:x", false, nullptr},
    };
    for (const Case& c : cases) {
        CMyDateTimeCtrl date;
        date.SetKind(CMyDateTimeCtrl::KIND_DATETIME);
        ASSERT_TRUE(date.SetText("2001-01-01 01:01:01"));
        EXPECT_EQ(date.SetText(c.text), c.ok) << c.text;
        EXPECT_EQ(date.GetText(), c.ok ? c.shown : "2001-01-01 01:01:01") << c.text;
    }
}

TEST(CalendarTest, MonthLengthsAndWeekdays)
{
    const std::tuple<int, int> leap[] = {{2000, 29}, {2024, 29}, {2400, 29},
                                         {1900, 28}, {2100, 28}, {2023, 28}};
    for (auto [year, days] : leap)
        EXPECT_EQ(CMyDateTimeDropWnd::MonthLength(year, 2), days) << year;
    EXPECT_EQ(CMyDateTimeDropWnd::MonthLength(2024, 13), 30);
    EXPECT_EQ(CMyDateTimeDropWnd::FirstWeekday(2024, 1), 1); // a Monday
    EXPECT_EQ(CMyDateTimeDropWnd::FirstWeekday(2023, 4), 6); // a Saturday
    EXPECT_EQ(CMyDateTimeDropWnd::FirstWeekday(2000, 3), 3);
    CMyDateTimeDropWnd calendar;
    calendar.SetDate(2023, 4, 1); // April 2023 starts on a Saturday: day 30 is in row six
    EXPECT_EQ(calendar.DayRect(30).top, 111 + 5 * 26);
    calendar.SetDate(2024, 1, 31);
    EXPECT_EQ(calendar.DayRect(31).left, (1 + 30) % 7 * 32 + 3);
}

TEST_F(DateTimeCtrlTest, CalendarChoiceTakesTheClickedDay)
{
    Create(CMyDateTimeCtrl::KIND_DATE);
    ASSERT_TRUE(date.SetText("2024-01-31"));
    Click(date.m_hWnd, POINT{210, 10}); // the drop button
    ProcessEvents();
    ASSERT_TRUE(date.IsCalendarOpen());
    CMyDateTimeDropWnd& calendar = date.GetCalendar();
    EXPECT_TRUE(calendar.IsWindowVisible());
    EXPECT_EQ(GetCapture(), calendar.m_hWnd);
    // February: the selected 31st becomes the 29th.
    Click(calendar.m_hWnd, calendar.MonthRect(2).CenterPoint());
    ProcessEvents();
    EXPECT_EQ(calendar.GetDay(), 29);
    EXPECT_EQ(date.GetMonth(), 1); // nothing is taken before a day is clicked
    // Pressing one day and releasing on another selects nothing.
    MouseDown(calendar.m_hWnd, calendar.DayRect(10).CenterPoint());
    MouseUp(calendar.m_hWnd, calendar.DayRect(12).CenterPoint());
    ProcessEvents();
    EXPECT_TRUE(date.IsCalendarOpen());
    log->Clear();
    Click(calendar.m_hWnd, calendar.DayRect(14).CenterPoint());
    ProcessEvents();
    EXPECT_FALSE(date.IsCalendarOpen());
    EXPECT_FALSE(calendar.IsWindowVisible());
    EXPECT_EQ(date.GetText(), "2024-02-14");
    EXPECT_EQ(CountCode(kDateId, NOTIFY_TEXT_CHANGED), 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DateTimeCtrlTest, ClearButtonAndClickOutside)
{
    Create(CMyDateTimeCtrl::KIND_DATE);
    ASSERT_TRUE(date.SetText("2024-05-06"));
    Click(date.m_hWnd, POINT{210, 10});
    ProcessEvents();
    CMyDateTimeDropWnd& calendar = date.GetCalendar();
    log->Clear();
    Click(calendar.m_hWnd, POINT{200, 280}); // clear
    ProcessEvents();
    EXPECT_FALSE(date.IsCalendarOpen());
    EXPECT_EQ(date.GetDateText(), "");
    EXPECT_EQ(CountCode(kDateId, NOTIFY_TEXT_CHANGED), 1);
    // Clearing an empty value closes without a notification.
    Click(date.m_hWnd, POINT{210, 10});
    ProcessEvents();
    ASSERT_TRUE(date.IsCalendarOpen());
    log->Clear();
    Click(calendar.m_hWnd, POINT{200, 280});
    ProcessEvents();
    EXPECT_EQ(CountCode(kDateId, NOTIFY_TEXT_CHANGED), 0);
    // A press outside closes.
    Click(date.m_hWnd, POINT{210, 10});
    ProcessEvents();
    ASSERT_TRUE(date.IsCalendarOpen());
    Click(host.m_hWnd, POINT{450, 350});
    ProcessEvents();
    EXPECT_FALSE(date.IsCalendarOpen());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DateTimeCtrlTest, CalendarOpensAboveNearTheBottomOfTheWorkArea)
{
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    host.MoveWindow(0, work.bottom - 200, 300, 100);
    Create(CMyDateTimeCtrl::KIND_DATE, CRect(10, 10, 230, 36));
    date.SendMessage(WM_DROP_PRIVATE, DATE_OPEN, 0);
    CRect field, calendar;
    date.GetWindowRect(&field);
    date.GetCalendar().GetWindowRect(&calendar);
    EXPECT_EQ(calendar.top, field.top - 296 - 2);
    EXPECT_EQ(calendar.Height(), 296);
    EXPECT_EQ(calendar.Width(), 232);
}

TEST_F(DateTimeCtrlTest, RenderedCalendarShowsTheSelectedDayAndBands)
{
    Create(CMyDateTimeCtrl::KIND_DATE);
    ASSERT_TRUE(date.SetText("2023-04-15"));
    date.SendMessage(WM_DROP_PRIVATE, DATE_OPEN, 0);
    ProcessEvents();
    CMyDateTimeDropWnd& calendar = date.GetCalendar();
    Snapshot shot = RenderWindow(calendar.m_hWnd);
    shot.SavePng((std::string(::testing::TempDir()) + "calendar.png").c_str());
    ASSERT_EQ(shot.width, 232);
    ASSERT_EQ(shot.height, 296);
    EXPECT_EQ(shot.Pixel(0, 100), RGB(190, 190, 190));   // frame
    EXPECT_EQ(shot.Pixel(40, 3), RGB(116, 164, 199));    // year band
    EXPECT_EQ(shot.Pixel(116, 290), RGB(222, 241, 255)); // bottom band between buttons
    // The selected 15th sits on a red ellipse; an unselected day has none.
    const CPoint selected = calendar.DayRect(15).CenterPoint();
    EXPECT_GT(shot.CountDifferent(CRect(selected.x - 10, selected.y - 8, selected.x + 10, selected.y + 8),
                                  RGB(255, 255, 255)),
              150);
    const CRect plain = calendar.DayRect(3);
    EXPECT_LT(shot.CountDifferent(plain, RGB(255, 255, 255)), 80);
    // April 2023 has 30 days: the cell after the 30th is empty.
    CRect after = calendar.DayRect(30);
    after.OffsetRect(32, 0);
    EXPECT_EQ(shot.CountDifferent(after, RGB(255, 255, 255)), 0);
}

} // namespace

// What the field shows as one line, read as a person does: the pieces in drawing order, a blank
// where the next piece starts past the last one; `whole` turns false for a piece cut at its box
// or reaching under the drop button.
std::string ShownText(CMyDateTimeCtrl& field, bool& whole)
{
    field.Invalidate(FALSE);
    field.UpdateWindow();
    std::string shown;
    LONG right = 0;
    whole = true;
    for (const DrawnText& piece : DrawnTexts(field.m_hWnd)) {
        if (!shown.empty() && piece.box.left > right)
            shown += ' ';
        shown += piece.text;
        right = piece.box.right;
        whole = whole && !piece.cut && piece.box.right <= field.GetButtonRect().left;
    }
    return shown;
}

TEST_F(DateTimeCtrlTest, ShowsTwoDigitMonthsAndDaysNothingWhenEmptyAndNoTextUnderTheButton)
{
    struct Case {
        int kind;
        const char* text;
        int width;
        const char* shown;
    };
    const Case cases[] = {
        {CMyDateTimeCtrl::KIND_DATE, "2026-12-01", 0, "2026-12-01"},
        {CMyDateTimeCtrl::KIND_DATE, "2026-03-05", 0, "2026-03-05"},
        {CMyDateTimeCtrl::KIND_DATE, "", 0, ""},
        {CMyDateTimeCtrl::KIND_DATETIME, "2026-03-05 08:04:09", 0, "2026-03-05 08:04:09"},
        {CMyDateTimeCtrl::KIND_DATETIME, "", 0, ""},
        {CMyDateTimeCtrl::KIND_TIME, "", 0, "00:00:00"}, // midnight, not an empty date
        // Too narrow for its seconds: the time to the minute, whole.
        {CMyDateTimeCtrl::KIND_DATETIME, "2026-03-05 08:04:09", -6, "2026-03-05 08:04"},
        // Too narrow for its day: the day is cut at the button, never drawn under it.
        {CMyDateTimeCtrl::KIND_DATE, "2026-12-01", -6, nullptr},
    };
    NoteDrawnTexts(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind));
        CClientDC dc(&host);
        const int digits = dc.GetTextExtent(CString("2014")).cx;
        CMyDateTimeCtrl field;
        field.SetKind(c.kind);
        ASSERT_TRUE(field.Create(
            CRect(10, 10, 10 + CMyDateTimeCtrl::FittingWidth(digits, c.kind) + c.width, 36), &host, kDateId));
        ASSERT_TRUE(field.SetText(c.text));
        bool whole = false;
        const std::string shown = ShownText(field, whole);
        if (c.shown != nullptr) {
            EXPECT_EQ(shown, c.shown);
            EXPECT_TRUE(whole);
            // What the box holds is what it was given, shown whole or not.
            if (*c.text != 0) {
                EXPECT_EQ(field.GetText(), c.text);
            }
        } else {
            for (const DrawnText& piece : DrawnTexts(field.m_hWnd))
                EXPECT_LE(piece.box.right, field.GetButtonRect().left) << piece.text;
            EXPECT_FALSE(whole);
        }
    }
    NoteDrawnTexts(false);
}
