// The push button's one-of-many selection and looks, the transparent label, and the shared
// tool tip's sizing and placement.

#include "Tavo/controls/MyPushButton.h"
#include "Tavo/controls/MyStatic.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/controls/WindowMessages.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

using namespace platform::test;

namespace
{

// The tests in this file put one control at a time under this id, so CountCode can tell its
// notifications from others.
constexpr int kControlId = 2901;

class SmallControlsTest : public ControlsWindowTest
{
};

// A parent that paints its background, as every dialog does.
class CPaintedParent : public CWnd
{
  protected:
    // The fill is the same grey that the label test later takes as background. Returning TRUE
    // tells Windows the erasing is done, so the class brush is not used.
    BOOL OnEraseBkgnd(CDC* dc)
    {
        CRect client;
        GetClientRect(&client);
        dc->FillSolidRect(&client, RGB(240, 240, 240));
        return TRUE;
    }
    // Constructing the CPaintDC sends any pending erase message and validates the update region;
    // without it Windows would keep sending WM_PAINT.
    void OnPaint() { CPaintDC dc(this); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedParent, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(SmallControlsTest, PushButtonSelectsOnACompletedClickOnly)
{
    CMyPushButton button;
    button.m_caption = "站点";
    ASSERT_TRUE(button.Create(CRect(10, 10, 110, 40), &host, kControlId));
    MouseDown(button.m_hWnd, POINT{10, 10});
    // The button is 100 pixels wide, so x 300 lies well outside it. The press must be dropped
    // without a selection or a notification, and the mouse capture must be given back.
    MouseUp(button.m_hWnd, POINT{300, 10}); // released outside
    ProcessEvents();
    EXPECT_FALSE(button.IsSelected());
    EXPECT_EQ(CountCode(kControlId, NOTIFY_COMMAND), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    Click(button.m_hWnd, POINT{10, 10});
    ProcessEvents();
    EXPECT_TRUE(button.IsSelected());
    Click(button.m_hWnd, POINT{10, 10}); // a selected button reports again
    ProcessEvents();
    // Two is one report for each completed click; the press released outside adds none, and the
    // second click reports although the selection did not change.
    EXPECT_EQ(CountCode(kControlId, NOTIFY_COMMAND), 2);
    button.SetSelected(FALSE);
    EXPECT_FALSE(button.IsSelected());
}

TEST_F(SmallControlsTest, PushButtonLooksAndCorners)
{
    // With 1 the pixel at (0, 0) must show m_backColor, as a rounded corner leaves it, and with 0
    // it must not. Only the plain 30-pixel button is expected to show the back colour there.
    struct Case {
        int height;
        BOOL flat;
        BOOL flatTop;
        int cornerIsBackground; // -1: not asked
    } cases[] = {{30, FALSE, FALSE, 1}, {24, FALSE, FALSE, -1}, {30, TRUE, FALSE, 0}, {30, FALSE, TRUE, 0}};
    for (const Case& c : cases) {
        CMyPushButton button;
        button.m_flat = c.flat;
        button.m_flatTop = c.flatTop;
        // Pure green differs from both face colours checked below, so a green corner can only come
        // from m_backColor.
        button.m_backColor = RGB(0, 255, 0);
        ASSERT_TRUE(button.Create(CRect(10, 10, 110, 10 + c.height), &host, kControlId));
        Snapshot shot = RenderWindow(button.m_hWnd);
        if (c.cornerIsBackground >= 0) {
            EXPECT_EQ(shot.Pixel(0, 0) == RGB(0, 255, 0), c.cornerIsBackground == 1) << c.height;
        }
        // x 50 is the middle of the 100-pixel width, away from both corners, so this reads the
        // face colour: blue when unselected, white when selected.
        EXPECT_EQ(shot.Pixel(50, 2), RGB(73, 126, 180));
        button.SetSelected(TRUE);
        shot = RenderWindow(button.m_hWnd);
        EXPECT_EQ(shot.Pixel(50, 2), RGB(255, 255, 255));
        button.DestroyWindow();
    }
    EXPECT_EQ(CMyPushButton::CornerRadius(30), 3);
    EXPECT_EQ(CMyPushButton::CornerRadius(24), 1);
}

TEST_F(SmallControlsTest, LabelHasItsParentRepaintTheAreaUnderIt)
{
    // The size is in tenths of a point, so 120 means 12 points. The font is declared before the
    // label and so outlives it, which matters because SetFont does not take the font over.
    CFont font;
    font.CreatePointFont(120, "微软雅黑");
    CPaintedParent parent;
    ASSERT_TRUE(parent.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 380), &host, 77));
    CMyStatic label;
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 10, 400, 40), &parent));
    label.SetFont(&font);
    label.SetWindowText("一段很长很长很长的说明文字 & more");
    Snapshot shot = RenderWindow(parent.m_hWnd);
    const COLORREF background = RGB(240, 240, 240);
    // Ink beyond x 60 shows that the long text is drawn on past its first characters. The strip
    // checked next starts at y 45, below the label's bottom edge at 40, so it must stay plain
    // background.
    EXPECT_GT(shot.CountDifferent(CRect(60, 10, 400, 40), background), 50);
    EXPECT_EQ(shot.CountDifferent(CRect(10, 45, 400, 80), background), 0); // see-through
    // Recording starts after the first render, so that render's own erase messages are not
    // counted.
    MessageRecorder parentLog(parent.m_hWnd);
    label.SetWindowText("短");
    ProcessEvents();
    RenderWindow(parent.m_hWnd);
    EXPECT_GE(parentLog.Count(WM_ERASEBKGND), 1);
}

class ToolTipTest : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        // The host window is needed as the tip's parent, so the base set-up runs first. The tip is
        // shared between tests, so its size is set anew here and TearDown destroys its window
        // before the base cleans up.
        ControlsWindowTest::SetUp();
        theToolTip.m_width = 400;
        theToolTip.m_height = 80;
        ASSERT_TRUE(theToolTip.CreateTip(&host));
        theToolTip.AddTool(&host, "Tooltip", RGB(255, 0, 0));
    }
    void TearDown() override
    {
        theToolTip.DestroyWindow();
        ControlsWindowTest::TearDown();
    }
    // Measures with a 14-point font at 96 DPI: 14 * 96 / 72 rounds to 19, and the minus sign asks
    // for character height rather than cell height. DT_CALCRECT draws nothing and only adjusts the
    // rectangle.
    int TextHeight(const char* text)
    {
        CFont font;
        font.CreateFont(-MulDiv(14, 96, 72), 0, 0, 0, 0, FALSE, FALSE, FALSE, ANSI_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "微软雅黑");
        CClientDC dc(&theToolTip);
        CFont* old = dc.SelectObject(&font);
        CRect r(0, 0, 1000, 1000);
        dc.DrawText(CString(text), &r, DT_CALCRECT | DT_WORDBREAK);
        // A font must not be deleted while it is selected in a device context, so the old one goes
        // back before the destructors run.
        dc.SelectObject(old);
        return r.Height();
    }
};

TEST_F(ToolTipTest, ANarrowTextGetsTheSmallestTip)
{
    theToolTip.ShowTip(CPoint(50, 50), "短", TRUE);
    CRect rect;
    theToolTip.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 106);
    EXPECT_EQ(rect.Height(), TextHeight("短") + 16);
    EXPECT_EQ(rect.TopLeft(), CPoint(50, 50));
    EXPECT_TRUE(theToolTip.IsWindowVisible());
    // Showing the tip must not take the keyboard focus from the control being edited.
    EXPECT_NE(GetFocus(), theToolTip.m_hWnd);
    theToolTip.ShowTip(CPoint(0, 0), "", FALSE);
    EXPECT_FALSE(theToolTip.IsWindowVisible());
    EXPECT_FALSE(theToolTip.IsShowing());
}

TEST_F(ToolTipTest, NearTheBottomTheTipMovesUpAndKeepsItsX)
{
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Ten pixels above the screen's bottom leave no room for even a single line, so the tip has to
    // move up, ending 2 pixels above the edge.
    theToolTip.ShowTip(CPoint(70, screen.bottom - 10), "您的系统时间设置可能有误，请重新设置！", TRUE);
    CRect rect;
    theToolTip.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 70);
    EXPECT_EQ(rect.bottom, screen.bottom - 2);
}

TEST_F(ToolTipTest, AWideTextWrapsToTheSpaceRightOfThePoint)
{
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Only 120 pixels remain to the right of the point, so the width is limited to 126 and the
    // text has to grow downwards.
    const int x = screen.right - 120;
    theToolTip.ShowTip(CPoint(x, 10), "【核销金额】太大，输入可能有误，请检查后再输入一次", TRUE);
    CRect rect;
    theToolTip.GetWindowRect(&rect);
    EXPECT_LE(rect.Width(), 120 + 6);
    EXPECT_GT(rect.Height(), TextHeight("【核销金额】") + 8);
}

} // namespace
