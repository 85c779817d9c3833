// Windows with an owner (drop-down lists, pop-ups, dialogs) tell the window system whom they
// stand for, so that a window manager keeps them above their owner.

#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

namespace
{

class OwnedWindowStackingTest : public WindowTest
{
};

TEST_F(OwnedWindowStackingTest, AShownDropDownStandsForItsOwnersWindow)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CWnd box;
    ASSERT_TRUE(box.CreateEx(0, nullptr, "box", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 34), &main, 7));
    // As the combo's drop-down list is made: a tool window owned by the combo, shown without
    // taking the activation.
    CWnd drop;
    ASSERT_TRUE(drop.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, nullptr, "drop", WS_POPUP,
                              CRect(10, 34, 110, 154), &box, 0));
    CWnd loose;
    ASSERT_TRUE(loose.CreateEx(0, nullptr, "loose", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    drop.ShowWindow(SW_SHOWNOACTIVATE);
    loose.ShowWindow(SW_SHOWNOACTIVATE);

    EXPECT_EQ(platform::test::TransientOwnerOf(drop.m_hWnd), main.m_hWnd);
    // A window without an owner stands for none.
    EXPECT_EQ(platform::test::TransientOwnerOf(loose.m_hWnd), nullptr);
    // Shown again after hiding, it still does.
    drop.ShowWindow(SW_HIDE);
    drop.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_EQ(platform::test::TransientOwnerOf(drop.m_hWnd), main.m_hWnd);
}

} // namespace
