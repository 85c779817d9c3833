// Keyboard focus across top-level windows: pop-ups shown without activation leave it alone.

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"
#include "platform/Wnd.h"
#include "tests/platform/WindowTestSupport.h"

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
