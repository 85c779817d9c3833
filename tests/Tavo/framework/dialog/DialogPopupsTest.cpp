// The busy popup, the notice, the warning and question boxes and the field tips of a dialog,
// driven by scripted answers and a hand-driven clock.

#include "DialogHarness.h"
#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/ToolTipWnd.h"
#include "Tavo/controls/WarningDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform::test;

namespace
{

// Drives a dialog's popups through posted messages, a manual clock and scripted answers to modal
// boxes, then checks which window is up and what it says. Showing a popup from a dialog is a
// request that takes effect when ProcessEvents delivers it, and time passes only through
// AdvanceClock, so the tests alternate the two. The busy popup and the field tip are shared by all
// dialogs, which is why each test must leave them closed for the next. The last tests use no
// fixture and call the popup and request functions directly.
class PopupsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        // The base comes first because it registers the template and the environment that Create
        // needs; the clock is switched before Create so that no timer of the dialog starts on real
        // time.
        DialogTestBase::SetUp();
        UseManualClock(true);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
    }
    void TearDown() override
    {
        // Some tests destroy the window themselves. The window and the popup go while the manual
        // clock and the environment are still in place, the reverse of the set-up order.
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
        DestroyBusyPopup();
        UseManualClock(false);
        DialogTestBase::TearDown();
    }

    // A popup with empty text is a valid state, so the absence of one gets a text of its own that
    // a comparison can tell apart.
    [[nodiscard]] static CString ShownText()
    {
        const CAlertDlg* popup = GetShownBusyPopup();
        return popup ? popup->m_text : CString("<none>");
    }

    // Constructed with the fixture but without a window until SetUp; a test that must add items
    // before Create uses a dialog of its own.
    CMyDialog dialog{kTestTemplate, nullptr};
};

// Meant to be called from a scripted action while the modal box is open. It returns void because
// ASSERT_NE leaves the function with a plain return.
void ClickDialogButton(HWND box, int id)
{
    CWnd* button = CWnd::FromHandle(box)->GetDlgItem(id);
    ASSERT_NE(button, nullptr);
    Click(button->m_hWnd, POINT{10, 10});
}

// Each request goes out, shows its text and is answered in the same round, so the next round
// starts without a popup.
TEST_F(PopupsTest, RequestPopupsShowTheirTextsUntilTheReply)
{
    struct Case {
        void (CMyDialog::*show)();
        const char* text;
    } cases[] = {
        {&CMyDialog::ShowQueryingPopup, "正在查询，请稍候..."},
        {&CMyDialog::ShowSavingPopup, "正在保存，请稍候..."},
        {&CMyDialog::ShowDeletingPopup, "正在删除，请稍候..."},
    };
    for (const Case& c : cases) {
        (dialog.*c.show)();
        EXPECT_EQ(GetShownBusyPopup(), nullptr); // shown by the posted code 40
        ProcessEvents();
        EXPECT_EQ(ShownText(), CString(c.text));
        CAPPParamItem reply;
        reply.AddChild("cmd", "99"); // no handler: the popup still closes
        dialog.OnReply(&reply);
        ProcessEvents();
        EXPECT_EQ(GetShownBusyPopup(), nullptr) << c.text;
    }
}

TEST_F(PopupsTest, TwoQueriesRaiseOnePopupAndTheFirstReplyClosesIt)
{
    // Requests are not counted against replies: two go out, one popup shows, and a single reply is
    // enough to close it.
    dialog.ShowQueryingPopup();
    dialog.ShowQueryingPopup();
    ProcessEvents(); // the second code 40 finds the popup up and changes nothing
    EXPECT_EQ(ShownText(), CString("正在查询，请稍候..."));
    CAPPParamItem reply;
    reply.AddChild("cmd", "1");
    reply.AddChild("code", "0"); // a failed query would show its notice in the popup
    dialog.OnReply(&reply);
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
}

// A busy machine: the service answers the save before the wait's own turn has come.
TEST_F(PopupsTest, ASaveAnsweredBeforeItsWaitShowedLeavesItsNoticeUpForItsSecond)
{
    // No ProcessEvents follows this call, so the request to show the wait is still queued when the
    // reply arrives. The late wait must not replace the notice.
    dialog.ShowSavingPopup();
    CAPPParamItem saved;
    saved.AddChild("cmd", std::to_string(kRequestSave));
    saved.AddChild("code", "0");
    dialog.OnReply(&saved);
    ProcessEvents();
    EXPECT_EQ(ShownText(), CString("保存信息成功!"));
    // The answer of another request closes a wait, not the notice.
    CAPPParamItem other;
    other.AddChild("cmd", "99");
    dialog.OnReply(&other);
    ProcessEvents();
    EXPECT_EQ(ShownText(), CString("保存信息成功!"));
    // The notice lasts 1000 ms: still there at 999, gone one millisecond later.
    AdvanceClock(999);
    ProcessEvents();
    EXPECT_EQ(ShownText(), CString("保存信息成功!"));
    AdvanceClock(1);
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
}

// The second argument of ShowBusyText chooses the lifetime: 0 is a notice of 1000 ms, 1 a wait of
// 30000 ms. Both limits are tested one millisecond before and exactly at the end.
TEST_F(PopupsTest, TimerEndsANoticeAfterASecondAndAWaitAfterThirty)
{
    dialog.ShowBusyText("保存信息成功!", 0);
    ProcessEvents();
    EXPECT_EQ(ShownText(), CString("保存信息成功!"));
    AdvanceClock(999);
    ProcessEvents();
    EXPECT_NE(GetShownBusyPopup(), nullptr);
    AdvanceClock(1);
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);

    // A null text shows as an empty popup, and the wait still runs its full time.
    dialog.ShowBusyText(nullptr, 1);
    ProcessEvents();
    EXPECT_EQ(ShownText(), CString(""));
    AdvanceClock(29999);
    ProcessEvents();
    EXPECT_NE(GetShownBusyPopup(), nullptr);
    AdvanceClock(1);
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
}

// The wait's 30-second close belongs to the wait: once its answer has come it must not close
// the wait another page started since.
TEST_F(PopupsTest, AnAnsweredWaitLeavesAnotherPagesLaterWaitOpen)
{
    CMyDialog other(kTestTemplate, nullptr);
    ASSERT_TRUE(other.Create(kTestTemplate));
    dialog.ShowQueryingPopup();
    ProcessEvents();
    CAPPParamItem reply;
    reply.AddChild("cmd", "99");
    dialog.OnReply(&reply);
    ProcessEvents();
    ASSERT_EQ(GetShownBusyPopup(), nullptr);

    // Counted from the first wait, which would end at 30000, the second starts at 20000 and ends
    // at 50000. The steps below stop at 30000 and at 50000.
    AdvanceClock(20000);
    other.ShowSavingPopup();
    ProcessEvents();
    ASSERT_EQ(ShownText(), CString("正在保存，请稍候..."));
    AdvanceClock(10000); // the first page's wait would have run out now
    ProcessEvents();
    EXPECT_EQ(ShownText(), CString("正在保存，请稍候..."));
    AdvanceClock(20000); // the other page's own wait runs out
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
    other.DestroyWindow();
}

TEST_F(PopupsTest, DestroyingTheDialogClosesThePopup)
{
    dialog.ShowSavingPopup();
    ProcessEvents();
    ASSERT_NE(GetShownBusyPopup(), nullptr);
    dialog.DestroyWindow();
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
}

// A page of the tab area: a dialog inside a frame window of its own.
struct PageInFrame {
    // The page is a child window, so hiding or destroying the frame reaches the page as well.
    CWnd frame;
    CMyDialog page{kTestTemplate, nullptr};

    PageInFrame()
    {
        EXPECT_TRUE(
            frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(20, 20, 780, 580), nullptr, 0));
        DialogTemplate t;
        t.style = WS_CHILD | WS_VISIBLE;
        t.cx = 400;
        t.cy = 300;
        EXPECT_TRUE(page.CreateIndirect(t, &frame));
        // The template's size is in dialog units, so the page is moved to a size in pixels that
        // does not depend on the font.
        page.MoveWindow(100, 100, 600, 400, FALSE);
    }
    ~PageInFrame()
    {
        // One case has already closed the frame. Destroying it takes the child page's window
        // along.
        if (frame.GetSafeHwnd() != nullptr)
            frame.DestroyWindow();
    }
};

// Screen coordinates, so that a child page, a top-level editor and the popup can be compared
// directly.
CPoint CentreOf(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect.CenterPoint();
}

// The wait or notice of a page or an editor stands over the middle of it (an editor's save wait
// opened at the screen's corner, mostly under the editor), above its frame, and goes when that
// window hides or closes, whatever else is open.
TEST_F(PopupsTest, ABusyPopupStandsOverTheWindowItSpeaksForAndGoesWithIt)
{
    struct Case {
        const char* what;
        // Tells which window raises the popup, the page or the editor; the other one is open at
        // the same time.
        bool onPage;
        void (*happen)(CMyDialog& editor, PageInFrame& host);
        // True for the last two cases, where the window that closes is not the one the popup
        // speaks for.
        bool stays;
    } cases[] = {
        {"the editor closes", false, [](CMyDialog& editor, PageInFrame&) { editor.DestroyWindow(); }, false},
        {"the editor hides", false, [](CMyDialog& editor, PageInFrame&) { editor.ShowWindow(SW_HIDE); },
         false},
        {"its tab is closed", true, [](CMyDialog&, PageInFrame& host) { host.page.DestroyWindow(); }, false},
        {"another tab is chosen", true, [](CMyDialog&, PageInFrame& host) { host.page.ShowWindow(SW_HIDE); },
         false},
        {"the page's frame closes", true, [](CMyDialog&, PageInFrame& host) { host.frame.DestroyWindow(); },
         false},
        {"an editor closes over the page", true,
         [](CMyDialog& editor, PageInFrame&) { editor.DestroyWindow(); }, true},
        {"a page closes under the editor", false,
         [](CMyDialog&, PageInFrame& host) { host.page.DestroyWindow(); }, true},
    };
    for (const Case& c : cases) {
        for (const bool notice : {false, true}) {
            // A new host for each round, since several cases destroy the page or the frame. The
            // editor belongs to the fixture and is created again only if the last round closed it.
            PageInFrame host;
            if (dialog.GetSafeHwnd() == nullptr)
                ASSERT_TRUE(dialog.Create(kTestTemplate));
            // The editor's middle lies at (400, 300) and the page's at (420, 320), so the
            // tolerance of one pixel below cannot mistake one window for the other.
            dialog.MoveWindow(150, 120, 500, 360, FALSE);
            dialog.ShowWindow(SW_SHOW);
            CMyDialog& speaker = c.onPage ? host.page : dialog;
            if (notice)
                speaker.ShowBusyText("保存信息成功!", 0);
            else
                speaker.ShowSavingPopup();
            ProcessEvents();
            CAlertDlg* popup = GetShownBusyPopup();
            ASSERT_NE(popup, nullptr) << c.what;
            // Centred, but for the half pixel of an odd difference.
            const CPoint over = CentreOf(popup->m_hWnd);
            // Integer halves can put the two middles a pixel apart when the sizes differ by an odd
            // number.
            const CPoint middle = CentreOf(speaker.m_hWnd);
            EXPECT_LE(std::abs(over.x - middle.x) + std::abs(over.y - middle.y), 1) << c.what;
            // A child window cannot own a top-level one, so for a page the owner is the frame
            // around it, while an editor owns its popup itself.
            EXPECT_EQ(TransientOwnerOf(popup->m_hWnd), c.onPage ? host.frame.m_hWnd : dialog.m_hWnd)
                << c.what;
            c.happen(dialog, host);
            ProcessEvents();
            EXPECT_EQ(GetShownBusyPopup() != nullptr, c.stays)
                << c.what << (notice ? ", a notice" : ", a wait");
            // The popup is still up where it was meant to stay, and a new one cannot be shown
            // while another is open.
            CloseBusyPopup();
            ProcessEvents();
        }
    }
}

// The field tip of an editor ("【核销金额】太大，输入可能有误") goes with the editor, and the tip
// still serves the dialogs after it.
TEST_F(PopupsTest, AFieldTipGoesWithItsDialogAndServesTheNextOne)
{
    PageInFrame host; // the first dialog: it makes the tip, as the main dialog does
    CControlItem hostItem;
    CEdit hostField;
    ASSERT_TRUE(hostField.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 34), &host.page, 2601));
    hostItem.window = &hostField;
    // The tip is one global window that an earlier test may have made; it is dropped so that this
    // page is the one that creates it.
    if (theToolTip.GetSafeHwnd() != nullptr)
        theToolTip.DestroyWindow();
    ASSERT_TRUE(theToolTip.CreateTip(&host.page));
    // The first round destroys the editor and the second only hides it; the tip has to vanish both
    // times.
    for (const bool closed : {true, false}) {
        CMyDialog editor(kTestTemplate, nullptr);
        ASSERT_TRUE(editor.Create(kTestTemplate, &host.frame));
        editor.ShowWindow(SW_SHOW);
        CControlItem item;
        CEdit amount;
        ASSERT_TRUE(amount.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 34), &editor, 2600));
        item.window = &amount;
        editor.ShowTipAtItem(&item, "【核销金额】太大，输入可能有误");
        ASSERT_TRUE(theToolTip.IsShowing());
        // Showing the tip hands its ownership to the dialog it speaks for, although the page
        // created it.
        EXPECT_EQ(TransientOwnerOf(theToolTip.m_hWnd), editor.m_hWnd);
        if (closed)
            editor.DestroyWindow();
        else
            editor.ShowWindow(SW_HIDE);
        ProcessEvents();
        EXPECT_FALSE(theToolTip.IsShowing()) << (closed ? "closed" : "hidden");
        // The edit lives on the stack and items release the windows they hold, so the pointer is
        // cleared before the item is destroyed.
        item.window = nullptr;
        if (editor.GetSafeHwnd() != nullptr)
            editor.DestroyWindow();
        // The page's own tip still shows.
        host.page.ShowTipAtItem(&hostItem, "请选择计费方式后再点确定");
        EXPECT_TRUE(theToolTip.IsShowing());
        EXPECT_EQ(theToolTip.GetText(), CString("请选择计费方式后再点确定"));
        HideToolTip();
    }
    hostItem.window = nullptr;
    // The tip goes before the host does, so a later test starts by making its own.
    theToolTip.DestroyWindow();
}

TEST_F(PopupsTest, SelectAllBoxIsUntickedWhenARequestGoesOut)
{
    // A separate dialog, because the check box has to be added before Create to get its window and
    // the fixture's dialog has already been created.
    CMyDialog list(kTestTemplate, nullptr);
    CControlItem* box = list.AddSelectAllCheckBox(10, 10);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(list.Create(kTestTemplate));
    box->SetValue("1");
    list.ShowQueryingPopup();
    // The box is cleared as the request goes out, with no ProcessEvents and no reply needed.
    EXPECT_EQ(box->value, CString("0"));
    list.DestroyWindow();
}

TEST_F(PopupsTest, PopupIsTopmostWithoutTakingTheFocusOrKeys)
{
    ::SetFocus(dialog.m_hWnd);
    dialog.ShowBusyText("正在查询，请稍候...", 1);
    ProcessEvents();
    CAlertDlg* popup = GetShownBusyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(::GetFocus(), popup->m_hWnd);
    popup->SendMessage(WM_COMMAND, IDOK, 0);
    popup->SendMessage(WM_COMMAND, IDCANCEL, 0);
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), popup); // Enter and Esc leave it open
    // While a popup is up, a direct call returns -1 and leaves the open text as it was.
    EXPECT_EQ(ShowBusyPopup("另一个"), -1);
    EXPECT_EQ(ShownText(), CString("正在查询，请稍候..."));
}

TEST_F(PopupsTest, ANoticeWhoseTurnComesLateKeepsItsSecondAndIsDrawnAsItShows)
{
    // Recording starts before the popup exists, so its first painting is caught.
    NoteDrawnTexts(true);
    dialog.ShowBusyText("保存信息成功!", 0);
    // The second counts from the showing, not from the request: asked for at 0, shown at 800,
    // closed at 1800. Counted from the request, it would be gone after 200 more.
    AdvanceClock(800); // a busy machine: the notice's turn comes 0.8 s after it was asked for
    ProcessEvents();
    const CAlertDlg* popup = GetShownBusyPopup();
    ASSERT_NE(popup, nullptr);
    bool drawn = false;
    for (const DrawnText& t : DrawnTexts(popup->m_hWnd))
        drawn = drawn || t.text == "保存信息成功!";
    EXPECT_TRUE(drawn);
    AdvanceClock(999);
    ProcessEvents();
    EXPECT_NE(GetShownBusyPopup(), nullptr);
    AdvanceClock(1);
    ProcessEvents();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
    NoteDrawnTexts(false);
}

// ShowBusyPopup is called directly here and returns 0 with the popup already up, so no events have
// to be processed before the picture is taken.
TEST_F(PopupsTest, PopupPaintsItsTextCentredOnADarkRoundedFace)
{
    struct Case {
        const char* text;
        bool wraps;
    } cases[] = {
        {"", false},
        {"保存信息成功!", false},
        {"网络错误，错误号为804! 请检查网络连接后再试一次，或联系管理员。", true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ShowBusyPopup(c.text), 0);
        CAlertDlg* popup = GetShownBusyPopup();
        ASSERT_NE(popup, nullptr);
        CRect client;
        popup->GetClientRect(&client);
        const Snapshot shot = RenderWindow(popup->m_hWnd);
        // Sampled at the middle of the top edge, away from the rounded corners.
        EXPECT_EQ(shot.Pixel(client.Width() / 2, 3), RGB(60, 60, 60));
        const int lit = shot.CountDifferent(client, RGB(60, 60, 60));
        if (*c.text == '\0') {
            EXPECT_EQ(lit, 0);
        } else {
            // No text within the 16-pixel side margins; rows of text above and below centre.
            const int margin = shot.CountDifferent(CRect(4, 20, 16, client.bottom - 20), RGB(60, 60, 60));
            EXPECT_EQ(margin, 0) << c.text;
            // The strip ends 14 pixels above the middle. A single centred line stays below it,
            // while a block of two lines reaches into it.
            const int upper = shot.CountDifferent(CRect(16, 0, client.right - 16, client.Height() / 2 - 14),
                                                  RGB(60, 60, 60));
            EXPECT_EQ(upper > 20, c.wraps) << c.text; // a second line pushes the block up
        }
        CloseBusyPopup();
        ProcessEvents();
        EXPECT_EQ(GetShownBusyPopup(), nullptr);
    }
}

TEST_F(PopupsTest, QuestionBoxAnswersFromTheScript)
{
    // The answer is queued before the call because AskYesNo does not return until its box is
    // closed. Yes gives 1; No and Esc give some other value.
    PushModalAction([](HWND box) { ClickDialogButton(box, IDYES); });
    EXPECT_EQ(dialog.AskYesNo("    您真的要删除该条记录吗? 删除后将不能恢复!"), 1);
    PushModalAction([](HWND box) { ClickDialogButton(box, IDNO); });
    EXPECT_NE(dialog.AskYesNo("确认?"), 1);
    PushModalAction([](HWND) { KeyPress(VK_ESCAPE); });
    EXPECT_NE(dialog.AskYesNo(nullptr), 1);
}

TEST_F(PopupsTest, WarningRaisedWhileOneIsOpenLeavesItsTextAndReturnsAtOnce)
{
    int nested = 0;
    CString openText;
    PushModalAction([&](HWND box) {
        // Runs inside the first box's modal loop, so the second warning really does meet an open
        // one. Its result is -1 and no box appears for it.
        nested = dialog.ShowWarning("第二条");
        openText = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text;
        ClickDialogButton(box, IDOK);
    });
    // Stands ready to close a second box in case the nested warning opens one, so the call could
    // still return and the checks below could fail.
    PushModalAction([](HWND box) { ClickDialogButton(box, IDOK); });
    EXPECT_EQ(dialog.ShowWarning("第一条"), 1);
    EXPECT_EQ(nested, -1);
    EXPECT_EQ(openText, CString("第一条"));
}

// The window is an edit 100 pixels wide in all three cases, so the last one shows that the item's
// type decides and not just the length of the text.
TEST_F(PopupsTest, OverflowTipShowsOnlyForTextThatDoesNotFit)
{
    ASSERT_TRUE(theToolTip.GetSafeHwnd() != nullptr || theToolTip.CreateTip(&dialog));
    struct Case {
        const char* type;
        const char* text;
        bool tip;
    } cases[] = {
        {"edit", "短", false},
        {"edit", "一段很长很长的地址：广东省深圳市南山区科技园南区某某大厦十八楼", true},
        {"checkbox", "一段很长很长的地址：广东省深圳市南山区科技园南区某某大厦十八楼", false},
    };
    for (const Case& c : cases) {
        // The tip is shared, so one left from the previous case would otherwise count for this
        // one.
        HideToolTip();
        CControlItem item;
        item.type = c.type;
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 34), &dialog, 2600));
        edit.SetWindowText(c.text);
        item.window = &edit;
        dialog.ShowOverflowTip(&item);
        EXPECT_EQ(theToolTip.IsShowing() != FALSE, c.tip) << c.text;
        if (c.tip) {
            CRect rect;
            edit.GetWindowRect(&rect);
            CRect tip;
            theToolTip.GetWindowRect(&tip);
            // The tip starts where the field ends, in screen coordinates, and so does not cover
            // the text.
            EXPECT_EQ(tip.left, rect.right);
            EXPECT_EQ(theToolTip.m_fillColor, RGB(255, 255, 255));
        }
        // Cleared before the item goes, because the edit is a local object the item must not
        // release.
        item.window = nullptr;
        edit.DestroyWindow();
    }
    HideToolTip();
    EXPECT_FALSE(theToolTip.IsShowing());
}

} // namespace

namespace
{

// The popup can be made and deleted again and again: closing or destroying with none present has
// no effect, and a null text is taken as an empty one.
TEST(BusyPopupEntryPoints, CloseAndDestroyWithoutAPopupDoNothing)
{
    platform::test::EnsureApplication();
    CloseBusyPopup();
    DestroyBusyPopup();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
    ASSERT_EQ(ShowBusyPopup(nullptr), 0);
    EXPECT_EQ(GetShownBusyPopup()->m_text, CString(""));
    DestroyBusyPopup();
    DestroyBusyPopup();
    EXPECT_EQ(GetShownBusyPopup(), nullptr);
    ASSERT_EQ(ShowBusyPopup("再来"), 0); // a new instance after the old one was deleted
    DestroyBusyPopup();
}

TEST(ApiEntryPoints, RequestsReachTheInstalledClientAndNothingIsSentWithoutOne)
{
    // Kept so it can be put back at the end, since the environment installed below is a local
    // object that dies with this test.
    CDialogEnvironment* const saved = &DialogEnvironment();
    CAPPParamItem params;
    InstallDialogEnvironment(nullptr);
    EXPECT_EQ(ApiQuery({0x800001, 1, 0, "/api/queryRegion", "list", 0}, &params, 0, 20), -1);
    EXPECT_EQ(ApiPost({0x800001, 2, 0, "/api/insertRZCustomer", "RZ_CUSTOMER", 0}, &params), -1);

    TestEnvironment environment;
    InstallDialogEnvironment(&environment);
    // An environment is installed but offers no client, the second way to have nowhere to send a
    // request; the result is -1 as before.
    environment.gateway = nullptr;
    EXPECT_EQ(ApiQuery({0x800001, 1, 0, "/api/queryRegion", "list", 0}, &params, 0, 20), -1);

    environment.gateway = &environment;
    // The recorder has no real client behind it and answers 0, which tells a delivered request
    // from the -1 of an undelivered one.
    EXPECT_EQ(ApiQuery({0x800001, 1, 3, "/api/queryRegion", "list", 1}, &params, 40, 20), 0);
    EXPECT_EQ(ApiPost({0x800001, 2, 0, "/api/insertRZCustomer", "RZ_CUSTOMER", 0}, &params), 0);
    // The count is 1 although three queries were made, so the two refused ones never reached the
    // recorder.
    EXPECT_EQ(environment.queries, 1);
    EXPECT_EQ(environment.posts, 1);
    EXPECT_EQ(environment.lastApi, "/api/queryRegion");
    EXPECT_EQ(environment.lastTag, "list");
    EXPECT_EQ(environment.lastFlags, 1);
    EXPECT_EQ(environment.lastRows, 20);
    InstallDialogEnvironment(saved);
}

} // namespace
