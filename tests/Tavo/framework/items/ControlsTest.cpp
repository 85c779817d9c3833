// The owner-drawn button and check box, the button styles and measuring, and the caret text.

#include "Tavo/controls/ButtonStyle.h"
#include "Tavo/controls/CaptionContrast.h"
#include "Tavo/controls/SuperscriptText.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Stands in for the page that owns the controls and records what they tell it. Both virtual hooks
// append to the same list of (code, id) pairs in order of arrival, so a test reads one log
// whichever hook a control calls, while plain clicks are counted apart. That split lets a test
// prove that an action gave a notice but no click, or the reverse.
class CHostDlg : public CMyDialog
{
  public:
    CHostDlg() : CMyDialog(kTestTemplate, nullptr) {}
    void OnItemModified(int code, int id) override { notices.emplace_back(code, id); }
    void OnButtonUp(int code, int id) override { notices.emplace_back(code, id); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // BN_CLICKED is 0, so a command that carries no notification code, such as a menu choice,
        // would be counted too. The base class still gets the command after the count.
        if (HIWORD(wParam) == BN_CLICKED)
            ++clicks;
        return CMyDialog::OnCommand(wParam, lParam);
    }
    std::vector<std::pair<int, int>> notices;
    int clicks = 0;
};

// Gives each test a created and shown host window. Controls are locals of the test body, so they
// are gone before TearDown destroys their parent.
class ControlsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        host.SetDialogSize(400, 300);
        // A fatal failure here skips the test body, but TearDown still runs, so DestroyWindow is
        // then called on a host that was not created.
        ASSERT_TRUE(host.Create(kTestTemplate));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        DialogTestBase::TearDown();
    }
    CHostDlg host;
};

TEST_F(ControlsTest, CheckBoxReportsEveryUserChangeAsCode25)
{
    CMyCheckBox box;
    ASSERT_TRUE(box.Create("加急", CRect(10, 10, 110, 34), &host, 2600));
    platform::test::Click(box.GetSafeHwnd(), POINT{5, 5});
    platform::test::ProcessEvents();
    EXPECT_TRUE(box.GetCheck());
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0], std::make_pair(25, 2600));

    // Pressed inside, released outside: the click is cancelled and nothing is told.
    platform::test::MouseDown(box.GetSafeHwnd(), POINT{5, 5});
    // The point counts from the box's own corner, and the box is 100 by 24, so (300, 200) lies
    // well outside it.
    platform::test::MouseUp(box.GetSafeHwnd(), POINT{300, 200});
    platform::test::ProcessEvents();
    EXPECT_TRUE(box.GetCheck());
    EXPECT_EQ(host.notices.size(), 1u);

    box.SetCheck(TRUE, TRUE); // unchanged
    platform::test::ProcessEvents();
    EXPECT_EQ(host.notices.size(), 1u);
    // The second argument decides whether the parent is told. A real change with TRUE adds a
    // notice; the next call changes the state with FALSE and adds none, leaving the box checked
    // for the space key to clear.
    box.SetCheck(FALSE, TRUE);
    platform::test::ProcessEvents();
    EXPECT_EQ(host.notices.size(), 2u);
    box.SetCheck(TRUE, FALSE);
    platform::test::ProcessEvents();
    EXPECT_EQ(host.notices.size(), 2u);

    ::SetFocus(box.GetSafeHwnd());
    platform::test::KeyPress(VK_SPACE);
    platform::test::ProcessEvents();
    EXPECT_FALSE(box.GetCheck());
    EXPECT_EQ(host.notices.size(), 3u);
}

TEST_F(ControlsTest, CheckBoxIdealWidthFollowsItsCaption)
{
    CMyCheckBox shortBox;
    CMyCheckBox longBox;
    ASSERT_TRUE(shortBox.Create("是", CRect(0, 0, 50, 20), &host, 2601));
    ASSERT_TRUE(longBox.Create("只显示选中的记录", CRect(0, 30, 50, 50), &host, 2602));
    // Both boxes get a rectangle 50 wide, so a difference in ideal width can only come from the
    // captions: one character against eight, where the seven extra must add more than 50 pixels.
    EXPECT_GT(shortBox.GetIdealWidth(), 24 + 8);
    EXPECT_GT(longBox.GetIdealWidth(), shortBox.GetIdealWidth() + 50);
}

TEST_F(ControlsTest, CloseIconReleaseTellsTheParentWithoutAClick)
{
    CMyButton button;
    button.m_closable = TRUE;
    ASSERT_TRUE(button.Create("运单", 0x5001000B, CRect(10, 10, 110, 40), &host, 2700));
    // The rectangle is in the button's own coordinates. The button is 100 by 30: left is 100 - 16
    // = 84, and centring 12 in 30 gives top (30 - 12) / 2 = 9.
    const CRect close = button.GetCloseRect();
    EXPECT_EQ(close, CRect(84, 9, 96, 21)); // a 12-pixel square 16 px from the right edge
    const POINT onIcon{close.left + 2, close.top + 2};
    platform::test::MouseDown(button.GetSafeHwnd(), onIcon);
    platform::test::MouseUp(button.GetSafeHwnd(), onIcon);
    platform::test::ProcessEvents();
    ASSERT_EQ(host.notices.size(), 1u);
    // Press and release must both fall on the icon for code 70, and BN_CLICKED is then withheld,
    // so the parent never takes a close for a click.
    EXPECT_EQ(host.notices[0], std::make_pair(70, 2700));
    EXPECT_EQ(host.clicks, 0);

    // Pressed on the icon, released elsewhere on the button: an ordinary click.
    platform::test::MouseDown(button.GetSafeHwnd(), onIcon);
    platform::test::MouseUp(button.GetSafeHwnd(), POINT{20, 15});
    platform::test::ProcessEvents();
    EXPECT_EQ(host.clicks, 1);
    EXPECT_EQ(host.notices.size(), 1u);

    platform::test::DoubleClick(button.GetSafeHwnd(), POINT{20, 15});
    platform::test::ProcessEvents();
    EXPECT_EQ(host.clicks, 2); // the second click of a double click does nothing
}

TEST_F(ControlsTest, AButtonShowsItsHoverFaceOnlyWhileTheMouseIsOverIt)
{
    CMyButton button;
    ASSERT_TRUE(button.Create("最小化", 0x5001000B, CRect(10, 10, 40, 34), &host, 2701));
    for (int pass = 0; pass < 2; ++pass) {
        platform::test::MouseMove(button.GetSafeHwnd(), POINT{5, 5});
        // Pumps messages until the flag turns instead of checking once, since the hover state need
        // not be set by the time MouseMove returns.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return button.m_hover != FALSE; }, 2000)) << pass;
        // Leaving ends the hover face and the tracking, so the next visit starts both again.
        platform::test::MouseLeave(button.GetSafeHwnd());
        platform::test::ProcessEvents();
        EXPECT_FALSE(button.m_hover) << pass;
        EXPECT_FALSE(button.m_tracking) << pass;
    }
}

// Needs no window: the choice comes from the button's fields and the item state passed in. Hover
// moves the entry up by one, 0 to 1 or 3 to 4, disabled beats hover, and a blinking button looks
// pressed on count 1 and ordinary on count 2.
TEST(MyButton, StateChoiceFollowsTheTable)
{
    CMyButton button;
    struct Case {
        BOOL hover, checked, blink;
        int blinkCount;
        UINT state;
        int entry, image;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, 0, 0, 0, 0},
        {TRUE, FALSE, FALSE, 0, 0, 1, 0},
        {FALSE, FALSE, FALSE, 0, ODS_SELECTED, 3, 1},
        {TRUE, TRUE, FALSE, 0, ODS_SELECTED, 4, 1}, // pressed wins over checked
        {FALSE, TRUE, FALSE, 0, 0, 3, 2},
        {TRUE, FALSE, FALSE, 0, ODS_DISABLED, 7, 0},
        {FALSE, FALSE, TRUE, 1, 0, 3, 1},
        {FALSE, FALSE, TRUE, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // One button serves all the rows, so every input is set each time; otherwise a flag from
        // the row before would leak into the next.
        button.m_hover = c.hover;
        button.m_checked = c.checked;
        button.m_blink = c.blink;
        button.m_blinkCount = c.blinkCount;
        const CMyButton::StateChoice choice = button.ChooseState(c.state);
        EXPECT_EQ(choice.colorEntry, c.entry) << c.hover << c.checked << c.blink << c.state;
        EXPECT_EQ(choice.imageSlot, c.image) << c.hover << c.checked << c.blink << c.state;
    }
    // Blinking with black colours in the odd set draws the ordinary state.
    button.m_blink = TRUE;
    button.m_blinkCount = 1;
    button.m_hover = FALSE;
    button.m_checked = FALSE;
    // Count 1 would pick entry 3, as in the table above. With both its face and text colour at 0,
    // the choice falls back to entry 0.
    button.m_faceColors[3] = 0;
    button.m_textColors[3] = 0;
    EXPECT_EQ(button.ChooseState(0).colorEntry, 0);
}

TEST(MyButton, CornersAreRoundedOnlyOnLargeButtons)
{
    // Width and height must both be large enough for radius 3: 100 by 24 fails on height, 70 by 30
    // fails on width, and 71 by 25 passes both.
    EXPECT_EQ(CMyButton::CornerRadius(100, 24), 1);
    EXPECT_EQ(CMyButton::CornerRadius(70, 30), 1);
    EXPECT_EQ(CMyButton::CornerRadius(71, 25), 3);
}

TEST(ButtonStyle, StylesSetFontsAndColours)
{
    // The environment's fontSize is added to the style's own size: print_button at height 24 goes
    // from 10 to 12 with fontSize 2. Height matters as well, since the same style at 25 starts
    // from 13. An unknown style name gets default values instead of failing.
    struct Case {
        const char* style;
        int height;
        int fontSize;
        int size, weight;
        COLORREF face, text;
    };
    const Case cases[] = {
        {"small_button", 26, 0, 11, 700, RGB(52, 118, 185), RGB(255, 255, 255)},
        {"print_button", 24, 0, 10, 600, RGB(220, 126, 103), RGB(255, 255, 255)},
        {"print_button", 25, 0, 13, 600, RGB(220, 126, 103), RGB(255, 255, 255)},
        {"print_button", 24, 2, 12, 600, RGB(220, 126, 103), RGB(255, 255, 255)},
        {"print_button", 25, 2, 15, 600, RGB(220, 126, 103), RGB(255, 255, 255)},
        {"delete_button", 24, 0, 11, 550, RGB(118, 170, 61), RGB(255, 255, 255)},
        {"delete_button", 30, 0, 13, 600, RGB(118, 170, 61), RGB(255, 255, 255)},
        {"main_tab_button", 24, 0, 11, 600, RGB(61, 79, 94), RGB(228, 232, 235)},
        {"rect_button", 24, 1, 13, 500, RGB(255, 255, 255), RGB(60, 60, 60)},
        {"no_such_style", 24, 0, 10, 550, RGB(73, 126, 180), RGB(255, 255, 255)},
        {"warehouse_in_button", 30, 0, 13, 600, RGB(50, 53, 193), RGB(255, 255, 255)},
    };
    TestEnvironment environment;
    InstallDialogEnvironment(&environment);
    for (const Case& c : cases) {
        environment.fontSize = c.fontSize;
        // A fresh item for each row keeps one style's fonts and colours from showing up in the
        // next.
        CControlItem item;
        item.value_rc = CRect(0, 0, 80, c.height);
        ApplyButtonStyle(c.style, item);
        EXPECT_EQ(item.name_font_size, c.size) << c.style << c.height << c.fontSize;
        EXPECT_EQ(item.name_font_weight, c.weight) << c.style;
        // The style's face, moved only as far as its caption needs to be read on it.
        EXPECT_EQ(ItemFaceColor(item), ReadableFace(c.face, c.text)) << c.style;
        EXPECT_EQ(ItemTextColor(item), c.text) << c.style;
        EXPECT_STREQ(item.name_font_name, "微软雅黑");
    }
    CControlItem tab;
    ApplyButtonStyle("main_tab_button", tab);
    EXPECT_EQ(ItemDownFaceColor(tab), ReadableFace(RGB(219, 219, 219), RGB(102, 102, 102)));
    EXPECT_EQ(ItemHoverTextColor(tab), RGB(5, 5, 5));
    // The environment is a local installed by pointer, so it must be taken out before it goes out
    // of scope. The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
    InstallDialogEnvironment(nullptr);
}

TEST_F(ControlsTest, ButtonTextMeasuringOnlyEverEnlarges)
{
    int w = 80;
    int h = 32;
    // One character needs less than 80 by 32, and the size passed in stays as it was.
    host.MeasureButtonText("big_button", "存", w, h, nullptr);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 32);
    w = 20;
    h = 10;
    host.MeasureButtonText("small_button", "复制新建并打印", w, h, nullptr);
    EXPECT_GT(w, 80);
    EXPECT_GE(h, 24);

    CHostDlg unshown;
    w = 30;
    h = 10;
    CControlItem item;
    item.value_rc = CRect(0, 40, 10, 50);
    // The return value is 16 even though width and height are untouched, so it can't be read as a
    // sign that the size grew.
    EXPECT_EQ(unshown.MeasureButtonText("small_button", "保存", w, h, &item), 16);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 10); // without a window nothing changes, not even the small-button height
}

TEST(Superscripts, CaretsSplitTheText)
{
    // A caret raises the one character after it, a doubled caret is a literal one, and a caret at
    // the end is dropped. A raised character closes its segment, and 0 means nothing is raised. In
    // "^^^3" the first two carets give the text "^" and the third raises the 3.
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, char>> segments;
    };
    const Case cases[] = {
        {"m^3", {{"m", '3'}}},  {"m^^3", {{"m^3", 0}}}, {"m^", {{"m", 0}}},
        {"^^^3", {{"^", '3'}}}, {"kg", {{"kg", 0}}},    {"m^2/s^2x", {{"m", '2'}, {"/s", '2'}, {"x", 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, char>> got;
        for (const SuperscriptSegment& segment : SplitSuperscripts(c.text))
            got.emplace_back(segment.text, segment.superscript);
        EXPECT_EQ(got, c.segments) << c.text;
    }
}

TEST_F(ControlsTest, RaisedCharacterIsDrawnHigherThanTheBaselineText)
{
    CClientDC dc(&host);
    // The white ground is what the ink search relies on: any pixel that is not pure white counts
    // as ink, softened glyph edges included.
    dc.FillSolidRect(CRect(0, 0, 200, 60), RGB(255, 255, 255));
    CFont font;
    CreateRecipeFont(font, 16, 400);
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    DrawTextWithSuperscripts(&dc, "m^3", CRect(0, 0, 200, 60), 0);
    // The font is destroyed before the DC at the end of the test, so it must not stay selected.
    dc.SelectObject(old);
    // Top and bottom rows of ink of the letter (left part) and of the raised digit (right part).
    auto inkRows = [&](int x0, int x1) {
        // These start values lie outside any real result: a strip without ink returns (60, -1),
        // which the ASSERT_GE checks below catch.
        int top = 60;
        int bottom = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = x0; x < x1; ++x)
                if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::make_pair(top, bottom);
    };
    // Measured with the font the text was drawn in, since this width is where the letter's strip
    // ends and the digit's begins.
    dc.SelectObject(&font);
    const CSize letter = dc.GetTextExtent("m", 1);
    dc.SelectObject(old);
    const auto base = inkRows(0, letter.cx);
    const auto raised = inkRows(letter.cx, letter.cx + 20);
    ASSERT_GE(base.second, 0);
    ASSERT_GE(raised.second, 0);
    EXPECT_LT(raised.second, base.second); // the digit ends above the letter's baseline
    // Bounds the digit's height loosely: if the letter's ink runs from row 20 to row 28, the
    // digit's top and bottom rows must be less than 16 apart.
    EXPECT_LT(raised.second - raised.first, base.second - base.first + 8);
}

} // namespace
