// Mouse input through the real event path: capture, double clicks per class, non-client hit
// testing, hover and leave.

#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

#include <string>

using platform::test::MessageRecorder;

namespace
{

// A window whose caption band (top 20 pixels) moves it and whose child can be see-through.
class CCaptionWnd : public CWnd
{
  public:
    int transparentChildId = 0;

  protected:
    LRESULT OnNcHitTest(CPoint point)
    {
        CRect band;
        GetClientRect(&band);
        band.bottom = 20;
        ClientToScreen(&band);
        return band.PtInRect(point) ? HTCAPTION : CWnd::OnNcHitTest(point);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCaptionWnd, CWnd)
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

class CSeeThroughWnd : public CWnd
{
  protected:
    LRESULT OnNcHitTest(CPoint) { return HTTRANSPARENT; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSeeThroughWnd, CWnd)
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

bool CreatePopup(CWnd& wnd, int x, LPCTSTR className = nullptr)
{
    return wnd.CreateEx(0, className, "w", WS_POPUP | WS_VISIBLE, CRect(x, 0, x + 100, 100), nullptr, 0) !=
           FALSE;
}

class WndInputTest : public WindowTest
{
};

} // namespace

TEST_F(WndInputTest, CaptureDeliversAClickOutsideTheWindow)
{
    CWnd holder;
    CWnd other;
    ASSERT_TRUE(CreatePopup(holder, 0));
    ASSERT_TRUE(CreatePopup(other, 300));
    MessageRecorder holderLog(holder.m_hWnd);
    MessageRecorder otherLog(other.m_hWnd);
    EXPECT_EQ(holder.SetCapture(), nullptr);
    platform::test::Click(other.m_hWnd, POINT{10, 10});
    ASSERT_EQ(holderLog.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(otherLog.Count(WM_LBUTTONDOWN), 0);
    // The point is in the holder's client coordinates: far right of its 100 pixels.
    CPoint pt(holderLog.Messages(WM_LBUTTONDOWN)[0].lParam);
    EXPECT_EQ(pt.x, 310);
    EXPECT_EQ(pt.y, 10);
    // The previous holder comes back from SetCapture and hears that it lost the capture.
    EXPECT_EQ(other.SetCapture(), &holder);
    EXPECT_EQ(holderLog.Count(WM_CAPTURECHANGED), 1);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    platform::test::Click(other.m_hWnd, POINT{10, 10});
    EXPECT_EQ(otherLog.Count(WM_LBUTTONDOWN), 1);
    holder.DestroyWindow();
    other.DestroyWindow();
}

TEST_F(WndInputTest, DoubleClicksDependOnTheWindowClass)
{
    struct Case {
        UINT classStyle;
        int downs;
        int doubles;
    } cases[] = {{CS_DBLCLKS, 1, 1}, {0, 2, 0}};
    for (const Case& c : cases) {
        CWnd wnd;
        ASSERT_TRUE(CreatePopup(wnd, 0, AfxRegisterWndClass(c.classStyle)));
        MessageRecorder log(wnd.m_hWnd);
        platform::test::DoubleClick(wnd.m_hWnd, POINT{5, 5});
        EXPECT_EQ(log.Count(WM_LBUTTONDOWN), c.downs);
        EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK), c.doubles);
        EXPECT_EQ(log.Count(WM_LBUTTONUP), 2);
        wnd.DestroyWindow();
    }
}

TEST_F(WndInputTest, CaptionHitTestTurnsPressesIntoNonClientMessages)
{
    CCaptionWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd, 0));
    MessageRecorder log(wnd.m_hWnd);
    platform::test::MouseDown(wnd.m_hWnd, POINT{50, 5});
    platform::test::MouseUp(wnd.m_hWnd, POINT{50, 5});
    ASSERT_EQ(log.Count(WM_NCLBUTTONDOWN), 1);
    EXPECT_EQ(log.Messages(WM_NCLBUTTONDOWN)[0].wParam, static_cast<WPARAM>(HTCAPTION));
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 0);
    platform::test::Click(wnd.m_hWnd, POINT{50, 50});
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 1);
    wnd.DestroyWindow();
}

TEST_F(WndInputTest, TransparentChildLetsTheParentTakeTheClick)
{
    CCaptionWnd parent;
    ASSERT_TRUE(CreatePopup(parent, 0));
    CSeeThroughWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 100, 50), &parent, 7));
    MessageRecorder parentLog(parent.m_hWnd);
    MessageRecorder childLog(child.m_hWnd);
    platform::test::MouseDown(child.m_hWnd, POINT{50, 5}); // in the parent's caption band
    EXPECT_EQ(parentLog.Count(WM_NCLBUTTONDOWN), 1);
    EXPECT_EQ(childLog.Count(WM_LBUTTONDOWN), 0);
    platform::test::MouseDown(child.m_hWnd, POINT{50, 30}); // below the band: the parent's client
    EXPECT_EQ(parentLog.Count(WM_LBUTTONDOWN), 1);
    CPoint pt(parentLog.Messages(WM_LBUTTONDOWN)[0].lParam);
    EXPECT_EQ(pt.y, 30);
    parent.DestroyWindow();
}

TEST_F(WndInputTest, HoverFiresOnceAfterTheHoverTimeAndLeaveEndsTracking)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd, 0));
    MessageRecorder log(wnd.m_hWnd);
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_HOVER | TME_LEAVE;
    tme.hwndTrack = wnd.m_hWnd;
    tme.dwHoverTime = 1;
    ASSERT_TRUE(TrackMouseEvent(&tme));
    platform::test::MouseMove(wnd.m_hWnd, POINT{20, 30});
    platform::test::AdvanceClock(50);
    platform::test::ProcessEvents();
    ASSERT_EQ(log.Count(WM_MOUSEHOVER), 1);
    EXPECT_EQ(CPoint(log.Messages(WM_MOUSEHOVER)[0].lParam), CPoint(20, 30));
    platform::test::MouseMove(wnd.m_hWnd, POINT{21, 30});
    platform::test::AdvanceClock(50);
    platform::test::MouseLeave(wnd.m_hWnd);
    platform::test::MouseLeave(wnd.m_hWnd);
    platform::test::ProcessEvents();
    EXPECT_EQ(log.Count(WM_MOUSEHOVER), 1); // hover is not re-armed without a new request
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 1);
    wnd.DestroyWindow();
}

TEST_F(WndInputTest, DisabledWindowsGetNoInput)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd, 0));
    MessageRecorder log(wnd.m_hWnd);
    EXPECT_FALSE(wnd.EnableWindow(FALSE));
    platform::test::Click(wnd.m_hWnd, POINT{5, 5});
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 0);
    EXPECT_TRUE(wnd.EnableWindow(TRUE)); // it was disabled
    platform::test::Click(wnd.m_hWnd, POINT{5, 5});
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 1);
    wnd.DestroyWindow();
}

// A screen click over a child that is not shown, or shown but disabled, reaches the window
// beneath it, as on the desktop: a pick-only box keeps a hidden, disabled edit over its body.
TEST_F(WndInputTest, HiddenAndDisabledChildrenLeaveTheClickToTheirParent)
{
    const struct {
        bool shown;
        bool enabled;
        bool childTakes;
    } cases[] = {
        {false, true, false},
        {false, false, false},
        {true, false, false},
        {true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " " + std::to_string(c.enabled));
        // The parent is shown after its child is made, as a dialog's controls are.
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "w", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        CWnd child;
        ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | (c.shown ? WS_VISIBLE : 0), CRect(10, 10, 110, 40),
                                 &parent, 7));
        child.EnableWindow(c.enabled ? TRUE : FALSE);
        parent.ShowWindow(SW_SHOW);
        platform::test::ProcessEvents();
        EXPECT_EQ(child.IsWindowVisible() != FALSE, c.shown);
        MessageRecorder parentLog(parent.m_hWnd);
        MessageRecorder childLog(child.m_hWnd);
        platform::test::ScreenClick(POINT{50, 20});
        EXPECT_EQ(childLog.Count(WM_LBUTTONDOWN), c.childTakes ? 1 : 0);
        ASSERT_EQ(parentLog.Count(WM_LBUTTONDOWN), c.childTakes ? 0 : 1);
        if (!c.childTakes) {
            // In the parent's own client coordinates.
            EXPECT_EQ(CPoint(parentLog.Messages(WM_LBUTTONDOWN)[0].lParam), CPoint(50, 20));
            EXPECT_EQ(parentLog.Count(WM_LBUTTONUP), 1);
        }
        parent.DestroyWindow();
    }
}

// Over a disabled window nothing takes the click, not even its enabled child.
TEST_F(WndInputTest, AChildOfADisabledWindowTakesNoClick)
{
    CWnd parent;
    ASSERT_TRUE(CreatePopup(parent, 0));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 7));
    parent.EnableWindow(FALSE);
    MessageRecorder parentLog(parent.m_hWnd);
    MessageRecorder childLog(child.m_hWnd);
    platform::test::ScreenClick(POINT{20, 20});
    EXPECT_EQ(childLog.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(parentLog.Count(WM_LBUTTONDOWN), 0);
    parent.DestroyWindow();
}
