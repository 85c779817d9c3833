// The system menu: standard commands by style, items the program adds, and the caption's right
// click that shows it and sends the choice as WM_SYSCOMMAND.

#include "platform/windows/Menu.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

using platform::test::MessageRecorder;

namespace
{

// Checks the system menu in two ways: by reading item ids from the menu itself, and by driving it
// with simulated right clicks. In the click test, an answer is queued before each click that opens
// the menu, and pending events are processed before results are checked. The frame window stores
// the command ids it receives, while a recorder counts the messages, so one run shows both what
// was chosen and how it arrived.
constexpr UINT kAboutCommand = 0x0010;

class CCaptionFrame : public CWnd
{
  public:
    std::vector<UINT> commands;

  protected:
    LRESULT OnNcHitTest(CPoint point)
    {
        // The hit-test point is in screen coordinates, so the band is converted before the test.
        // PtInRect leaves out the bottom edge: client rows 0 to 19 are caption, row 20 is not.
        CRect band;
        GetClientRect(&band);
        band.bottom = 20;
        ClientToScreen(&band);
        return band.PtInRect(point) ? HTCAPTION : CWnd::OnNcHitTest(point);
    }
    void OnSysCommand(UINT nID, LPARAM lParam)
    {
        commands.push_back(nID);
        // Windows reserves the low four bits of a system command id, so they are masked off:
        // 0x0012 would still match 0x0010. Other ids must go on to CWnd, or choosing SC_CLOSE
        // would not close the window.
        if ((nID & 0xFFF0) != kAboutCommand)
            CWnd::OnSysCommand(nID, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCaptionFrame, CWnd)
ON_WM_NCHITTEST()
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

std::vector<UINT> Ids(HMENU menu)
{
    std::vector<UINT> ids;
    // Items are read by position, so the list keeps menu order, and a separator shows up as id 0.
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        ids.push_back(GetMenuItemID(menu, i));
    return ids;
}

class SystemMenuTest : public WindowTest
{
};

} // namespace

TEST_F(SystemMenuTest, StandardItemsFollowTheStylesAndAdditionsStayUntilReverted)
{
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "w", WS_POPUP | WS_SYSMENU, CRect(0, 0, 100, 100), nullptr, 0));
    EXPECT_EQ(Ids(GetSystemMenu(plain.m_hWnd, FALSE)), (std::vector<UINT>{SC_MOVE, 0, SC_CLOSE}));

    CWnd boxed;
    ASSERT_TRUE(boxed.CreateEx(0, nullptr, "w", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                               CRect(0, 0, 100, 100), nullptr, 0));
    CMenu* menu = boxed.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Ids(*menu), (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}));
    ASSERT_TRUE(menu->AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(menu->AppendMenu(MF_STRING, kAboutCommand, "关于 Tavo(&A)..."));
    // The same menu comes back, with the additions.
    EXPECT_EQ(boxed.GetSystemMenu(FALSE)->GetMenuItemCount(), 8u);
    CString text;
    boxed.GetSystemMenu(FALSE)->GetMenuString(kAboutCommand, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("关于 Tavo(&A)..."));

    // Passing TRUE drops the changed menu and returns null. The next FALSE call yields the
    // standard one, so the count falls from 8 to 6.
    EXPECT_EQ(boxed.GetSystemMenu(TRUE), nullptr);
    EXPECT_EQ(boxed.GetSystemMenu(FALSE)->GetMenuItemCount(), 6u);
    EXPECT_EQ(GetSystemMenu(nullptr, FALSE), nullptr);
    plain.DestroyWindow();
    boxed.DestroyWindow();
}

TEST_F(SystemMenuTest, CaptionRightClickSendsTheChosenItemAsSysCommand)
{
    CCaptionFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "w", WS_POPUP | WS_VISIBLE | WS_SYSMENU, CRect(0, 0, 100, 100),
                               nullptr, 0));
    frame.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, kAboutCommand, "关于 Tavo(&A)...");
    MessageRecorder log(frame.m_hWnd);

    platform::test::PushMenuAnswer(kAboutCommand);
    platform::test::Click(frame.m_hWnd, POINT{50, 5}, platform::test::MouseButton::Right);
    platform::test::ProcessEvents();
    ASSERT_EQ(frame.commands, std::vector<UINT>{kAboutCommand});
    ASSERT_EQ(log.Count(WM_SYSCOMMAND), 1);
    EXPECT_TRUE(frame.IsWindowVisible());

    // A right click in the client area shows no system menu; dismissing the menu sends nothing.
    platform::test::Click(frame.m_hWnd, POINT{50, 50}, platform::test::MouseButton::Right);
    platform::test::PushMenuAnswer(0);
    platform::test::Click(frame.m_hWnd, POINT{50, 5}, platform::test::MouseButton::Right);
    platform::test::ProcessEvents();
    // Still one entry, the earlier about command: neither the client click nor the dismissed menu
    // added any.
    EXPECT_EQ(frame.commands.size(), 1u);
    // Only the click at y 50 counts here; those at y 5 hit the caption and arrive as non-client
    // messages.
    EXPECT_EQ(log.Count(WM_RBUTTONDOWN), 1);

    // The standard close item closes the window through the default handling.
    platform::test::PushMenuAnswer(SC_CLOSE);
    platform::test::Click(frame.m_hWnd, POINT{50, 5}, platform::test::MouseButton::Right);
    platform::test::ProcessEvents();
    EXPECT_EQ(frame.commands.back(), SC_CLOSE);
    EXPECT_FALSE(IsWindow(frame.m_hWnd));
}
