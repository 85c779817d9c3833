// Keyboard focus across top-level windows: pop-ups shown without activation leave it alone.

#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

namespace
{

class WndFocusTest : public WindowTest
{
};

} // namespace

// A drop-down or tip is shown without activation while the user types elsewhere; its child
// windows must not take the focus, however it is shown.
TEST_F(WndFocusTest, PopupShownWithoutActivationLeavesTheFocusWhereItWas)
{
    struct Way {
        const char* name;
        DWORD exStyle;
        int show; // ShowWindow command, or -1 for SetWindowPos(SWP_SHOWWINDOW | SWP_NOACTIVATE)
    };
    const Way ways[] = {{"SW_SHOWNOACTIVATE", 0, SW_SHOWNOACTIVATE},
                        {"SW_SHOWNA", 0, SW_SHOWNA},
                        {"SWP_NOACTIVATE", 0, -1},
                        {"WS_EX_NOACTIVATE", WS_EX_NOACTIVATE, SW_SHOW}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        CWnd main;
        ASSERT_TRUE(
            main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        CEdit typing;
        ASSERT_TRUE(typing.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 200, 30), &main, 1));
        typing.SetFocus();
        platform::test::ProcessEvents();
        ASSERT_EQ(GetFocus(), typing.m_hWnd);

        CWnd popup;
        ASSERT_TRUE(
            popup.CreateEx(way.exStyle, nullptr, "drop", WS_POPUP, CRect(20, 40, 220, 140), &main, 0));
        // Children of every kind that can hold the focus.
        CEdit inner;
        ASSERT_TRUE(inner.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 25), &popup, 2));
        CWnd panel;
        ASSERT_TRUE(panel.CreateEx(WS_EX_CONTROLPARENT, nullptr, "", WS_CHILD | WS_VISIBLE,
                                   CRect(5, 30, 190, 95), &popup, 3));
        CComboBox combo;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, CRect(0, 0, 90, 100), &panel, 4));
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(95, 0, 180, 60), &panel, 5));
        if (way.show < 0)
            popup.SetWindowPos(nullptr, 20, 40, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            popup.ShowWindow(way.show);
        platform::test::ProcessEvents();
        EXPECT_TRUE(popup.IsWindowVisible());
        EXPECT_EQ(GetFocus(), typing.m_hWnd);

        popup.DestroyWindow();
        main.DestroyWindow();
        platform::test::ProcessEvents();
    }
}

// A pop-up shown the ordinary way still takes the focus when the program gives it.
TEST_F(WndFocusTest, ActivatedPopupTakesTheFocusItIsGiven)
{
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "box", WS_POPUP, CRect(20, 40, 220, 140), &main, 0));
    CEdit inner;
    ASSERT_TRUE(inner.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 25), &popup, 2));
    popup.ShowWindow(SW_SHOW);
    inner.SetFocus();
    platform::test::ProcessEvents();
    EXPECT_EQ(GetFocus(), inner.m_hWnd);
    popup.DestroyWindow();
    main.DestroyWindow();
}

// The active window closes or hides: the activation goes at once to the window a user would see
// active next (its owner, else the latest window that takes input), never to a notice that
// takes no activation, so a click on that window is not made on an inactive one.
TEST_F(WndFocusTest, TheActivationPassesOnWhenTheActiveWindowGoes)
{
    struct Case {
        const char* what;
        bool owned;
        bool destroy;
    };
    const Case cases[] = {
        {"an owned window destroyed", true, true},
        {"an owned window hidden", true, false},
        {"a window of no owner destroyed", false, true},
        {"a window of no owner hidden", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWnd main;
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
        main.ShowWindow(SW_SHOW);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return GetActiveWindow() == main.m_hWnd; }, 5000));
        // A notice shown later, without activation: the newest window, but not one to activate.
        CWnd notice;
        ASSERT_TRUE(notice.CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, nullptr, "notice", WS_POPUP,
                                    CRect(100, 100, 200, 150), nullptr, 0));
        notice.ShowWindow(SW_SHOWNOACTIVATE);
        CWnd editor;
        ASSERT_TRUE(editor.CreateEx(0, nullptr, "editor", WS_POPUP, CRect(50, 50, 250, 250),
                                    c.owned ? &main : nullptr, 0));
        editor.ShowWindow(SW_SHOW);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return GetActiveWindow() == editor.m_hWnd; }, 5000));

        if (c.destroy)
            editor.DestroyWindow();
        else
            editor.ShowWindow(SW_HIDE);
        EXPECT_EQ(GetActiveWindow(), main.m_hWnd);
        // The window system's own notice of the change comes later and agrees.
        platform::test::ProcessEvents();
        EXPECT_EQ(GetActiveWindow(), main.m_hWnd);

        if (editor.GetSafeHwnd() != nullptr)
            editor.DestroyWindow();
        notice.DestroyWindow();
        main.DestroyWindow();
        platform::test::ProcessEvents();
    }
}
