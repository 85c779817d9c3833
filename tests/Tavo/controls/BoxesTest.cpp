// The question and warning boxes answered by script: Yes, No and Esc, the warning box that
// grows with its text, and warnings that arrive while one is open.

#include "Tavo/controls/BoxText.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/QueryExitDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "platform/gdi/PaintDC.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

using namespace platform::test;

namespace
{

// Opens the question, warning and exit boxes and answers them by script. A modal call returns only
// after its box closes, so a test first queues an action with PushModalAction; the action receives
// the open box's handle, looks at it and closes it by a click or a key. The calls return 1 for the
// confirming button, 2 for the refusing one and -1 for a warning that has to wait. Text measuring
// is also tested without any box.
class BoxesTest : public ControlsWindowTest
{
};

// The point lies inside the button and is relative to it. A failed ASSERT leaves this helper only,
// not the test that called it.
void ClickButton(HWND dialog, int id)
{
    CWnd* button = CWnd::FromHandle(dialog)->GetDlgItem(id);
    ASSERT_NE(button, nullptr);
    Click(button->m_hWnd, POINT{10, 10});
}

TEST_F(BoxesTest, QuestionAnswersYesNoAndEscape)
{
    // Escape needs no handle, since the key goes to whichever window has the focus; it must give
    // the same 2 as No.
    struct Case {
        std::function<void(HWND)> answer;
        int result;
    } cases[] = {
        {[](HWND d) { ClickButton(d, IDYES); }, 1},
        {[](HWND d) { ClickButton(d, IDNO); }, 2},
        {[](HWND) { KeyPress(VK_ESCAPE); }, 2},
    };
    for (const Case& c : cases) {
        // Still null afterwards if no box opened, which the result alone might not reveal.
        HWND seen = nullptr;
        PushModalAction([&](HWND d) {
            seen = d;
            EXPECT_EQ(GetFocus(), ::GetDlgItem(d, IDNO)); // the focus starts on "否"
            c.answer(d);
        });
        EXPECT_EQ(ShowQueryDlg("您确认要【启用】所选的3条记录吗？", &host), c.result);
        EXPECT_NE(seen, nullptr);
    }
}

TEST_F(BoxesTest, QuestionButtonsSitAFifthIn)
{
    PushModalAction([](HWND d) {
        CRect client, yes, no;
        ::GetClientRect(d, &client);
        ::GetWindowRect(::GetDlgItem(d, IDYES), &yes);
        ::GetWindowRect(::GetDlgItem(d, IDNO), &no);
        // GetWindowRect gives screen coordinates, so both buttons are moved into the box's client
        // area before they are compared.
        CWnd::FromHandle(d)->ScreenToClient(&yes);
        CWnd::FromHandle(d)->ScreenToClient(&no);
        // For a client 400 wide, b is 80: Yes starts at 80, and No starts at 400 - 80 - 80 = 240
        // and ends at 320, leaving 80 on either side. A top at height - 52 with a height of 32
        // leaves 20 below.
        const int b = client.Width() / 5;
        EXPECT_EQ(yes.TopLeft(), CPoint(b, client.Height() - 52));
        EXPECT_EQ(no.left, client.Width() - b - 80);
        EXPECT_EQ(no.Size(), CSize(80, 32));
        ClickButton(d, IDNO);
    });
    EXPECT_EQ(ShowQueryDlg(nullptr, &host), 2); // an absent text is an empty one
}

TEST_F(BoxesTest, ShortTextIsCentredAboveTheButtons)
{
    CClientDC dc(&host);
    const CRect client(0, 0, 374, 196);
    const CRect block = MeasureBoxText(&dc, "确定吗？", client);
    EXPECT_NEAR(block.left, client.Width() - block.right, 1);
    // The lowest 60 pixels are kept for the buttons, so the text centres in the 136 above them. A
    // block 20 high would run from 58 to 78, with 58 left on both sides; the tolerance of 1 allows
    // for an odd remainder.
    EXPECT_NEAR(block.top, (client.Height() - 60) - block.bottom, 1);
}

TEST_F(BoxesTest, WarningGrowsWithALongText)
{
    CString text;
    for (int i = 0; i < 12; ++i)
        text += "网络连接失败，请检查网络设置后重试。";
    PushModalAction([&](HWND d) {
        CRect client;
        ::GetClientRect(d, &client);
        CClientDC dc(CWnd::FromHandle(d));
        // Measured again with the grown client area, because the width decides where the text
        // wraps.
        const CRect block = MeasureBoxText(&dc, text, client);
        EXPECT_GE(client.Height() - 60, block.Height() - 30); // grown around the block
        // Width and height keep a fixed proportion as the box grows: a client 309 high is 500
        // wide.
        EXPECT_NEAR(client.Width(), static_cast<int>(client.Height() / 0.618), 2);
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(ShowWarningDlg(text, &host), 1);
}

TEST_F(BoxesTest, AWarningDuringAnOpenOneWaitsItsTurn)
{
    std::vector<CString> shown;
    int nested = 0;
    PushModalAction([&](HWND d) {
        shown.push_back(static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(d))->m_text);
        // Called while the first box is still open, so it returns -1 at once and leaves its text
        // in the pending list.
        nested = ShowWarningDlg("第二条", &host);
        EXPECT_EQ(PendingWarnings().size(), 1U);
        ClickButton(d, IDOK);
    });
    // Answers the waiting warning. Both actions are queued before the first box opens, because the
    // second box follows without the test getting control back.
    PushModalAction([&](HWND d) {
        shown.push_back(static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(d))->m_text);
        ClickButton(d, IDOK);
    });
    // Returns the first warning's own result, but not before the waiting one has been shown and
    // closed too, as the checks right after it require.
    EXPECT_EQ(ShowWarningDlg("第一条", &host), 1);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(shown, (std::vector<CString>{"第一条", "第二条"}));
    EXPECT_TRUE(PendingWarnings().empty());
}

TEST_F(BoxesTest, QuestionAndWarningAreTitledWithTheProgramsNameOnTheDialogFace)
{
    struct Seen {
        std::string caption;
        LONG style = 0;
    };
    // Copies what it needs while the box exists; the handle is of no use once the modal call has
    // returned.
    const auto look = [](HWND d, Seen& seen) {
        char text[64] = {};
        ::GetWindowText(d, text, sizeof(text));
        seen.caption = text;
        seen.style = ::GetWindowLong(d, GWL_STYLE);
    };
    Seen question;
    PushModalAction([&](HWND d) {
        look(d, question);
        ClickButton(d, IDNO);
    });
    EXPECT_EQ(ShowQueryDlg("确定吗？", &host), 2);
    Seen warning;
    PushModalAction([&](HWND d) {
        look(d, warning);
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(ShowWarningDlg("【送货方式:】的内容不能为空", &host), 1);
    for (const Seen* seen : {&question, &warning}) {
        EXPECT_EQ(seen->caption, "岚舟物流云");
        // WS_CAPTION is made of two bits, one of them WS_BORDER, so a plain non-zero test would
        // also accept a window that has just a border.
        EXPECT_EQ(seen->style & WS_CAPTION, WS_CAPTION);
    }
}

TEST_F(BoxesTest, ExitQuestionReturnsTheButton)
{
    // The exit box uses the OK and Cancel ids where the question box has Yes and No, but it
    // reports the same 1 and 2.
    PushModalAction([](HWND d) { ClickButton(d, IDOK); });
    CQueryExitDlg exitBox(&host);
    EXPECT_EQ(exitBox.DoModal(), 1);
    PushModalAction([](HWND d) { ClickButton(d, IDCANCEL); });
    CQueryExitDlg again(&host);
    EXPECT_EQ(again.DoModal(), 2);
}

TEST_F(BoxesTest, ExitQuestionNamesTheProductAsTheTopBarDoes)
{
    std::string texts;
    PushModalAction([&](HWND d) {
        // The texts of all direct children are joined, so the check does not depend on which child
        // holds the sentence.
        for (HWND child = ::GetWindow(d, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            char text[256] = {};
            ::GetWindowText(child, text, sizeof(text));
            texts += text;
        }
        ClickButton(d, IDCANCEL);
    });
    CQueryExitDlg exitBox(&host);
    EXPECT_EQ(exitBox.DoModal(), 2);
    EXPECT_NE(texts.find("您将退出【岚舟物流云】！"), std::string::npos) << texts;
}

} // namespace
