// Windows with an owner (drop-down lists, pop-ups, dialogs) tell the window system whom they
// stand for, so that a window manager keeps them above their owner.

#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBoxApi.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

namespace
{

class OwnedWindowStackingTest : public WindowTest
{
  protected:
    // The program's main window and an editor it owns, the editor active.
    static void OpenEditorOfMain(CWnd& main, CWnd& editor)
    {
        ASSERT_TRUE(
            main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        ASSERT_TRUE(
            editor.CreateEx(0, nullptr, "editor", WS_POPUP | WS_VISIBLE, CRect(60, 40, 700, 560), &main, 0));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return GetActiveWindow() == editor.m_hWnd; }, 5000));
    }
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

// What a person sees of a question asked from an editor that the main window owns (frameless
// windows the layer draws itself, as the program's are): where the box shows, the window system
// keeps it in front of the editor, it is the active window, and the editor takes no input while it
// asks. Under a window manager (QT_QPA_PLATFORM=xcb on a display) this is the window manager's
// stacking and activation; offscreen, the layer's own.
TEST_F(OwnedWindowStackingTest, AQuestionFromAnOwnedWindowStandsInFrontOfItAndIsActive)
{
    CWnd main;
    CWnd editor;
    ASSERT_NO_FATAL_FAILURE(OpenEditorOfMain(main, editor));

    struct Seen {
        HWND box = nullptr;
        HWND shown = nullptr;
        HWND active = nullptr;
        HWND standsFor = nullptr;
        BOOL editorEnabled = TRUE;
    } seen;
    platform::test::PushModalAction([&seen, &editor](HWND box) {
        seen.box = box;
        RECT r{};
        GetWindowRect(box, &r);
        const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        (void)platform::test::PumpUntil(
            [&] {
                seen.shown = platform::test::ShownTopLevelAt(centre);
                seen.active = platform::test::WindowSystemActiveWindow();
                return seen.shown == box && seen.active == box;
            },
            5000);
        seen.standsFor = platform::test::TransientOwnerOf(box);
        seen.editorEnabled = IsWindowEnabled(editor.m_hWnd);
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
            dialog->EndDialog(IDYES);
    });
    EXPECT_EQ(::MessageBox(editor.m_hWnd, "leave?", "editor", MB_YESNO), IDYES);
    ASSERT_NE(seen.box, nullptr);
    EXPECT_EQ(seen.shown, seen.box) << "the box is not in front where it shows";
    EXPECT_EQ(seen.active, seen.box) << "the box is not the active window";
    EXPECT_EQ(seen.standsFor, editor.m_hWnd);
    EXPECT_FALSE(seen.editorEnabled);
    // Answered, the editor takes the input again.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return GetActiveWindow() == editor.m_hWnd; }, 5000));
    EXPECT_TRUE(IsWindowEnabled(editor.m_hWnd));
}

// A box that lost the activation (a window manager that kept it behind, another window chosen)
// comes to the front again by a press on the owner it keeps disabled, as the system does.
TEST_F(OwnedWindowStackingTest, APressOnTheOwnerAQuestionKeepsDisabledBringsTheQuestionForward)
{
    CWnd main;
    CWnd editor;
    ASSERT_NO_FATAL_FAILURE(OpenEditorOfMain(main, editor));
    HWND box = nullptr;
    bool elsewhere = false;
    bool forward = false;
    platform::test::PushModalAction([&](HWND dialog) {
        box = dialog;
        main.SetForegroundWindow();
        elsewhere = platform::test::PumpUntil([&] { return GetActiveWindow() == main.m_hWnd; }, 5000);
        // A corner of the editor that the box, centred on it, leaves free.
        platform::test::ScreenClick(POINT{70, 550});
        forward = platform::test::PumpUntil([&] { return GetActiveWindow() == dialog; }, 5000);
        if (auto* question = dynamic_cast<CDialog*>(CWnd::FromHandle(dialog)))
            question->EndDialog(IDNO);
    });
    EXPECT_EQ(::MessageBox(editor.m_hWnd, "leave?", "editor", MB_YESNO), IDNO);
    ASSERT_NE(box, nullptr);
    // A window manager may keep the activation with the box (offscreen it always moves).
    if (!elsewhere)
        GTEST_SKIP() << "the window system kept the activation with the box";
    EXPECT_TRUE(forward) << "the press on the disabled editor left the question where it was";
}

// A control of the editor that held the mouse when the box came (a button pressed, its release
// not yet seen) lets it go: the box's own button takes the click that answers it.
TEST_F(OwnedWindowStackingTest, AQuestionTakesTheClicksAControlOfItsOwnerHeld)
{
    CWnd main;
    CWnd editor;
    ASSERT_NO_FATAL_FAILURE(OpenEditorOfMain(main, editor));
    CWnd button;
    ASSERT_TRUE(
        button.CreateEx(0, nullptr, "save", WS_CHILD | WS_VISIBLE, CRect(20, 20, 100, 50), &editor, 7));
    button.SetCapture();
    HWND heldWhileAsked = button.m_hWnd;
    platform::test::PushModalAction([&](HWND box) {
        heldWhileAsked = GetCapture();
        const HWND no = GetDlgItem(box, IDNO);
        RECT r{};
        GetWindowRect(no, &r);
        platform::test::MessageRecorder answers(box);
        platform::test::ScreenClick(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        platform::test::ProcessEvents();
        // A click that went elsewhere leaves the box open: it is closed so that the test ends.
        if (answers.Count(WM_COMMAND) == 0)
            if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
                dialog->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(::MessageBox(editor.m_hWnd, "leave?", "editor", MB_YESNO), IDNO)
        << "the click on 否 did not reach the box";
    EXPECT_EQ(heldWhileAsked, nullptr);
}

} // namespace
