// The form's edit box: the focus rule on entry, the swallowed first click, and exactly one
// focus report per change.

#include "Tavo/controls/MyEdit.h"
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"
#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

using namespace platform::test;

namespace
{

constexpr int kEditId = 2801;

class MyEditTest : public ControlsWindowTest
{
  protected:
    // Leaves the focus on the other box and the log empty, so each test begins with the edit box
    // unfocused and counts only the focus changes it causes itself.
    void Create()
    {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(10, 10, 210, 34),
                                &host, kEditId));
        ASSERT_TRUE(
            other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 50, 210, 74), &host, kEditId + 1));
        edit.SetWindowText("ABC");
        other.SetFocus();
        ProcessEvents();
        log->Clear();
    }
    // Start and end of the selection: (0, 3) is the whole of "ABC", while two equal numbers are a
    // bare caret.
    std::pair<int, int> Selection() const
    {
        int start = 0, end = 0;
        edit.GetSel(start, end);
        return {start, end};
    }

    // Declared before the windows, so it is destroyed after them.
    CFakeItemServices services;
    CMyEdit edit;
    CEdit other;
};

TEST_F(MyEditTest, FirstClickKeepsTheWholeTextSelected)
{
    Create();
    Click(edit.m_hWnd, POINT{5, 10});
    ProcessEvents();
    EXPECT_EQ(GetFocus(), edit.m_hWnd);
    EXPECT_EQ(Selection(), std::make_pair(0, 3));
    EXPECT_TRUE(edit.FirstClickTaken());
    Click(edit.m_hWnd, POINT{5, 10}); // the second click places the caret
    ProcessEvents();
    EXPECT_NE(Selection(), std::make_pair(0, 3));
}

TEST_F(MyEditTest, HandwritingModePutsTheCaretAtTheEnd)
{
    // Set before the box gets the focus, because entry is when the mode decides between selecting
    // all and a caret.
    services.useHandwriting = true;
    Create();
    edit.SetFocus();
    ProcessEvents();
    EXPECT_EQ(Selection(), std::make_pair(3, 3));
}

TEST_F(MyEditTest, EachFocusChangePostsOneCode)
{
    Create();
    edit.SetFocus();
    ProcessEvents();
    other.SetFocus();
    ProcessEvents();
    EXPECT_EQ(Codes(kEditId), (std::vector<WPARAM>{NOTIFY_FOCUS_GOT, NOTIFY_FOCUS_LOST}));
    // The focus came and went without a mouse click, so no first click was swallowed.
    EXPECT_FALSE(edit.FirstClickTaken());
}

} // namespace
