/*
 * Tests two edit controls on one host window, checking what they report to it and how focus and
 * clicks move the selection. The fixture builds both edits and a recorder on the host. Each test
 * drives the edits by focus, typing, clicks or SetText, then compares the drained reports or the
 * selection range.
 */
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

#include "Tavo/controls/EditEx.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include <vector>

namespace
{

using platform::test::MessageRecorder;
using ReportList = std::vector<std::pair<WPARAM, LPARAM>>;

class EditEx : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first because it creates the host, the parent of both edits.
        ControlsWindowTest::SetUp();
        ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(10, 10, 210, 34),
                                 &host, 2501));
        ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 50, 210, 74), &host, 2502));
        recorder = std::make_unique<MessageRecorder>(host.GetSafeHwnd());
    }
    void TearDown() override
    {
        // The recorder is bound to the host's handle, so it goes before the base destroys that
        // window.
        recorder.reset();
        ControlsWindowTest::TearDown();
    }
    // The (code, control id) pairs the dialog received.
    ReportList TakeReports()
    {
        // Pending events run before the read, and the list is cleared after it, so each call
        // returns only what came since the last.
        platform::test::ProcessEvents();
        ReportList reports;
        for (const MSG& msg : recorder->Messages(WM_MY_NOTIFY))
            reports.emplace_back(msg.wParam, msg.lParam);
        recorder->Clear();
        return reports;
    }
    CFakeItemServices services;
    CEditEx first;
    CEditEx second;
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(EditEx, ReportsChangesAndFocusMovesWithItsOwnId)
{
    first.SetFocus();
    EXPECT_EQ(TakeReports(), (ReportList{{NOTIFY_FOCUS_GOT, 2501}}));
    platform::test::TypeText("a");
    EXPECT_EQ(TakeReports(), (ReportList{{NOTIFY_TEXT_CHANGED, 2501}}));
    second.SetFocus();
    EXPECT_EQ(TakeReports(), (ReportList{{NOTIFY_FOCUS_LOST, 2501}, {NOTIFY_FOCUS_GOT, 2502}}));
}

TEST_F(EditEx, FocusSelectsTheTextOrPutsTheCaretAtTheEndInHandwritingMode)
{
    first.SetWindowText("YD123");
    first.SetFocus();
    int start = -1, end = -1;
    first.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    second.SetFocus();
    first.GetSel(start, end);
    // Losing focus dropped the 0 to 5 selection, so the 5 to 5 below must come from the new focus.
    EXPECT_EQ(end, 0);

    services.useHandwriting = true;
    first.SetFocus();
    first.GetSel(start, end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 5);
}

TEST_F(EditEx, FirstClickSelectsAllAndTheSecondPlacesTheCaret)
{
    first.SetWindowText("abcdef");
    // Focus starts elsewhere, so the first click is the one that brings it.
    second.SetFocus();
    platform::test::Click(first.GetSafeHwnd(), CPoint(2, 12));
    platform::test::ProcessEvents();
    EXPECT_EQ(CWnd::GetFocus(), &first);
    int start = -1, end = -1;
    first.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    platform::test::Click(first.GetSafeHwnd(), CPoint(2, 12));
    platform::test::ProcessEvents();
    first.GetSel(start, end);
    EXPECT_EQ(start, end);
}

TEST_F(EditEx, SetTextReportsOneChange)
{
    first.SetText("x");
    EXPECT_EQ(TakeReports(), (ReportList{{NOTIFY_TEXT_CHANGED, 2501}}));
    CString text;
    first.GetWindowText(text);
    EXPECT_EQ(text, "x");
}

} // namespace
