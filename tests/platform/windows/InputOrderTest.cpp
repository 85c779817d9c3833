// Input that comes while posted messages wait (a reply from the connection's thread, a press a
// drop-down list passes on) is handled after them, in the order it came; input that waits behind
// a message whose handling asks a question is handled once the question is answered, where the
// focus then is.

#include "platform/controls/Button.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBoxApi.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using platform::test::MessageRecorder;

namespace
{

constexpr UINT kReply = WM_USER + 21;
constexpr UINT kAskingReply = WM_USER + 22;
constexpr UINT kLayoutReply = WM_USER + 23;

std::string TextOfWindow(HWND hwnd)
{
    char text[256] = {};
    ::GetWindowText(hwnd, text, static_cast<int>(sizeof text));
    return text;
}

// The messages of the kinds a test follows, in the order the window got them.
std::vector<UINT> Kinds(const MessageRecorder& log, const std::vector<UINT>& followed)
{
    std::vector<UINT> kinds;
    for (const MSG& m : log.Messages())
        if (std::find(followed.begin(), followed.end(), m.message) != followed.end())
            kinds.push_back(m.message);
    return kinds;
}

// As a drop-down list does: it holds the capture, and a press outside it closes it and is passed
// on to the window under the press by a posted message.
class CPassingListWnd : public CWnd
{
  public:
    HWND passTo = nullptr;

  protected:
    void OnLButtonDown(UINT flags, CPoint point)
    {
        ReleaseCapture();
        ShowWindow(SW_HIDE);
        ClientToScreen(&point);
        ::ScreenToClient(passTo, &point);
        ::PostMessage(passTo, WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPassingListWnd, CWnd)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// A window whose reply asks a question before it is done.
class CAskingWnd : public CWnd
{
  protected:
    LRESULT OnAskingReply(WPARAM, LPARAM)
    {
        ::MessageBox(m_hWnd, "go on?", "reply", MB_YESNO);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAskingWnd, CWnd)
ON_MESSAGE(kAskingReply, OnAskingReply)
END_MESSAGE_MAP()

// A page whose reply lays it out again: its map moves down and right.
class CRelayingOutWnd : public CWnd
{
  public:
    CWnd map;

  protected:
    LRESULT OnLayoutReply(WPARAM, LPARAM)
    {
        map.MoveWindow(120, 90, 200, 150);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRelayingOutWnd, CWnd)
ON_MESSAGE(kLayoutReply, OnLayoutReply)
END_MESSAGE_MAP()

class InputOrderTest : public WindowTest
{
};

// The press and release a window got, where in it.
std::vector<std::pair<UINT, POINT>> Presses(const MessageRecorder& log)
{
    std::vector<std::pair<UINT, POINT>> presses;
    for (const MSG& m : log.Messages())
        if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONUP)
            presses.emplace_back(m.message, POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
    return presses;
}

TEST_F(InputOrderTest, AClickHeldBehindAReplyThatMovesItsWindowReachesTheSpotClicked)
{
    CRelayingOutWnd page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(
        page.map.CreateEx(0, nullptr, "map", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 160), &page, 9));
    MessageRecorder log(page.map.m_hWnd);
    std::thread([&page] { ::PostMessage(page.m_hWnd, kLayoutReply, 0, 0); }).join();
    platform::test::Click(page.map.m_hWnd, POINT{30, 40});
    platform::test::ProcessEvents();
    CRect moved;
    page.map.GetWindowRect(&moved);
    ASSERT_EQ(moved.TopLeft(), CPoint(120, 90)) << "the reply came after the click";
    const std::vector<std::pair<UINT, POINT>> presses = Presses(log);
    ASSERT_EQ(presses.size(), 2U);
    for (size_t n = 0; n < presses.size(); ++n) {
        EXPECT_EQ(presses[n].first, n == 0 ? UINT{WM_LBUTTONDOWN} : UINT{WM_LBUTTONUP});
        EXPECT_EQ(presses[n].second.x, 30);
        EXPECT_EQ(presses[n].second.y, 40);
    }
}

TEST_F(InputOrderTest, AClickAndAKeyThatComeWhileAReplyWaitsAreHandledAfterItInOrder)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "w", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    window.SetFocus();
    MessageRecorder log(window.m_hWnd);
    // Replies come from the connection's thread.
    const auto reply = [&window](WPARAM number) {
        std::thread([&window, number] { ::PostMessage(window.m_hWnd, kReply, number, 0); }).join();
    };
    reply(1);
    platform::test::Click(window.m_hWnd, POINT{20, 20});
    platform::test::KeyPress('A', 0, window.m_hWnd);
    reply(2);
    platform::test::ProcessEvents();
    const std::vector<UINT> order = Kinds(log, {kReply, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR});
    const std::vector<UINT> expected{kReply, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR, kReply};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(log.Messages(kReply).size(), 2U);
    EXPECT_EQ(log.Messages(kReply)[0].wParam, 1U);
}

TEST_F(InputOrderTest, APressADropDownPassesOnIsFollowedByItsRelease)
{
    CWnd form;
    ASSERT_TRUE(form.CreateEx(0, nullptr, "form", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CWnd button;
    ASSERT_TRUE(
        button.CreateEx(0, nullptr, "save", WS_CHILD | WS_VISIBLE, CRect(300, 250, 380, 280), &form, 7));
    CPassingListWnd list;
    list.passTo = button.m_hWnd;
    ASSERT_TRUE(list.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, nullptr, "list", WS_POPUP,
                              CRect(10, 40, 110, 44), &form, 0));
    list.ShowWindow(SW_SHOWNOACTIVATE);
    list.SetCapture();
    MessageRecorder log(button.m_hWnd);
    platform::test::ScreenClick(POINT{340, 265});
    platform::test::ProcessEvents();
    EXPECT_EQ(Kinds(log, {WM_LBUTTONDOWN, WM_LBUTTONUP}), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputOrderTest, KeysTypedBehindAReplyThatAsksAreHandledOnceItIsAnswered)
{
    CAskingWnd form;
    ASSERT_TRUE(form.CreateEx(0, nullptr, "form", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CWnd edit;
    ASSERT_TRUE(
        edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 200, 34), &form, 5));
    edit.SetFocus();
    std::string textWhileAsked = "(not asked)";
    bool boxTookAKey = false;
    platform::test::PushModalAction([&](HWND box) {
        textWhileAsked = TextOfWindow(edit.m_hWnd);
        MessageRecorder boxLog(::GetFocus());
        platform::test::ProcessEvents();
        boxTookAKey = boxLog.Count(WM_CHAR) > 0;
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
            dialog->EndDialog(IDYES);
    });
    std::thread([&form] { ::PostMessage(form.m_hWnd, kAskingReply, 0, 0); }).join();
    platform::test::TypeText("ab");
    platform::test::ProcessEvents();
    // The question came first and took none of the keys; then they went where the focus was.
    EXPECT_EQ(textWhileAsked, "");
    EXPECT_FALSE(boxTookAKey);
    EXPECT_EQ(TextOfWindow(edit.m_hWnd), "ab");
}

// Keys the toolkit still held for the form when a reply's question opened (typed a moment before
// it showed) are neither lost on the form the question disables nor taken by the question: they
// reach the form's box once the question is answered.
TEST_F(InputOrderTest, KeysQueuedForTheFormWhenAReplyAsksReachItsBoxAfterTheAnswer)
{
    CAskingWnd form;
    ASSERT_TRUE(form.CreateEx(0, nullptr, "form", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CWnd edit;
    ASSERT_TRUE(
        edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 200, 34), &form, 5));
    edit.SetFocus();
    std::string textWhileAsked = "(not asked)";
    platform::test::PushModalAction([&](HWND box) {
        textWhileAsked = TextOfWindow(edit.m_hWnd);
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
            dialog->EndDialog(IDYES);
    });
    std::thread([&form] { ::PostMessage(form.m_hWnd, kAskingReply, 0, 0); }).join();
    const HWND target = edit.m_hWnd;
    platform::test::PostToUi([target] {
        platform::test::KeyPress('A', 0, target);
        platform::test::KeyPress('B', 0, target);
    });
    platform::test::ProcessEvents();
    EXPECT_EQ(textWhileAsked, "");
    EXPECT_EQ(TextOfWindow(edit.m_hWnd), "ab");
}

// A click the toolkit still held for the form's button when a reply's question opened is not lost
// on the form the question disables: the button takes it once the question is answered, and not
// while it is asked.
TEST_F(InputOrderTest, AClickQueuedForTheFormWhenAReplyAsksReachesItsButtonAfterTheAnswer)
{
    CAskingWnd form;
    ASSERT_TRUE(form.CreateEx(0, nullptr, "form", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CButton save;
    ASSERT_TRUE(
        save.Create("save", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(300, 250, 380, 280), &form, 7));
    MessageRecorder log(form.m_hWnd);
    const auto clicks = [&log] {
        int n = 0;
        for (const MSG& m : log.Messages(WM_COMMAND))
            n += LOWORD(m.wParam) == 7 && HIWORD(m.wParam) == BN_CLICKED;
        return n;
    };
    int clicksWhileAsked = -1;
    platform::test::PushModalAction([&](HWND box) {
        clicksWhileAsked = clicks();
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
            dialog->EndDialog(IDYES);
    });
    std::thread([&form] { ::PostMessage(form.m_hWnd, kAskingReply, 0, 0); }).join();
    const HWND button = save.m_hWnd;
    platform::test::PostToUi([button] { platform::test::Click(button, POINT{40, 15}); });
    platform::test::ProcessEvents();
    EXPECT_EQ(clicksWhileAsked, 0);
    EXPECT_EQ(clicks(), 1);
}

} // namespace
