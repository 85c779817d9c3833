// The tool bar: its buttons and column, the alarm poll on the hand-driven clocks with the blink
// and the sound by "close_alarm" and "alarm_interval", the alarm list and the cargo tracking
// dialog through the dialog seam; the screen cover that only the login's password ends.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/workspace/GetPasswordDlg.h"
#include "Tavo/workspace/ScreenCoverDlg.h"
#include "Tavo/workspace/ToolsBarSubDlg.h"
#include "platform/system/Sound.h"
#include "platform/windows/DialogTemplate.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// What the bar asked of the sound player, in order. It is global because the bar takes a plain
// function pointer, which can't capture the fixture. SetUp empties it for each test.
std::vector<std::string> g_sounds;

// Turns each call into a short word that tests can compare. The purge flag is looked at first, so
// a stop is noted as "stop" whatever its name. A play with flags other than file, loop and async
// together gets a suffix, so comparing with kPlay checks the flags too.
BOOL RecordSound(LPCTSTR name, HMODULE, DWORD flags)
{
    if (flags & SND_PURGE)
        g_sounds.emplace_back("stop");
    else
        g_sounds.push_back(std::string("play ") + (name ? name : "") +
                           ((flags == (SND_FILENAME | SND_LOOP | SND_ASYNC)) ? "" : " (other flags)"));
    return TRUE;
}

constexpr UINT kPopupTemplate = 7301;
constexpr long long kStart = 1797066000; // a wall-clock second in December 2026

class ToolsBarTest : public WorkspaceFixture
{
  protected:
    void SetUp() override
    {
        // The base comes first: it makes the session and the host window used below. The bar comes
        // last, once the template, client and session it may reach are in place.
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(store.Open());
        DialogTemplate t;
        t.id = kPopupTemplate;
        t.style = WS_POPUP;
        t.cx = 200;
        t.cy = 150;
        RegisterDialogTemplate(t);
        RegisterFormTemplate(209);
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        theApiClient = &client;
        session->programFolder = "/opt/tavo/";
        g_sounds.clear();
        PinWallClock(kStart);
        bar = std::make_unique<CToolsBarSubDlg>();
        // Set before Create, so that no tick can reach a real sound player.
        bar->m_playSound = &RecordSound;
        ASSERT_TRUE(bar->Create(kChildPageTemplateId, &host));
        bar->MoveWindow(0, 40, 67, 700);
        bar->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The client stops before the bar goes, while the reply targets and the bar still exist.
        // The bar's window then goes before the base destroys its parent, the host.
        client.Stop();
        if (bar && bar->GetSafeHwnd() != nullptr)
            bar->DestroyWindow();
        bar.reset();
        theApiClient = nullptr;
        // The creators registered by tests capture locals of the test body by reference. Those are
        // gone by now, so the registrations must not outlive the test.
        RegisterDialogCreator("COrderAlarmListDlg", nullptr);
        RegisterDialogCreator("CRZTMSCargoTrackingDlg", nullptr);
        ClearModalScript();
        UnpinWallClock();
        WorkspaceFixture::TearDown();
    }
    // One tick of the minute timer at start + seconds on the wall clock.
    void TickAt(long long seconds)
    {
        // Two clocks are at work: the manual one fires the timer, the wall clock decides what is
        // due. The wall clock moves first so that the handler reads the new time. Each call
        // advances the timer by one period only, so going from 180 to 7300 seconds is a single
        // tick, not over a hundred.
        PinWallClock(kStart + seconds);
        AdvanceClock(kAlarmTimerPeriod);
        ProcessEvents();
    }
    // Counts from the start of the test, not since the last look, which is why later waits expect
    // 2 and then 3.
    size_t AlarmQueries() { return fake.CallsTo(kAlarmQueryPath).size(); }
    // The first tick asks; the answer holds the rows given.
    void FirstTickAnswers(const char* json)
    {
        // Queued before the tick, since the tick itself sends the request. The wait below expects
        // exactly one query so far, so this helper works only once per test. It also passes for an
        // empty list, which still gives non-null rows.
        fake.QueueJson(json);
        TickAt(0);
        ASSERT_TRUE(PumpUntil([&] { return AlarmQueries() == 1 && bar->GetAlarmRows() != nullptr; }, 10000));
    }
    static void SetConfig(const char* code, const char* value)
    {
        // Reading the value back shows that the keys written are the ones looked up. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(theLogisticsDB.SetConfigParam("1001", "7", "config", code, "demo", "", "", value));
        ASSERT_EQ(theLogisticsDB.GetConfigParam("config", code, "demo"), CString(value));
    }
    CRect Placed(CWnd& child)
    {
        CRect rect;
        child.GetWindowRect(&rect);
        child.GetParent()->ScreenToClient(&rect);
        return rect;
    }

    TempDir dir;
    // Members are destroyed in reverse order, so the client goes before the targets and the
    // service it was pointed at.
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    std::unique_ptr<CToolsBarSubDlg> bar;
};

constexpr const char* kTwoAlarms =
    R"({"code":"0","items":[{"id":"81","number":"YD2026121501"},{"id":"82","number":"YD2026121502"}]})";
// The folder set in SetUp followed by the bar's own relative path.
const std::string kPlay = "play /opt/tavo/data/ALARM.wav";

TEST_F(ToolsBarTest, ButtonsStandInTheColumn)
{
    // Places are relative to the bar, which SetUp made 67 x 700. The first two hang from the top;
    // the last two stand on the foot, 652 being where one ends and the next begins, and 700 the
    // bar's height.
    EXPECT_EQ(Placed(bar->m_messageButton), CRect(3, 2, 64, 28));
    EXPECT_EQ(Placed(bar->m_cargoButton), CRect(3, 30, 64, 56));
    EXPECT_EQ(Placed(bar->m_awayButton), CRect(3, 620, 64, 652));
    EXPECT_EQ(Placed(bar->m_alarmButton), CRect(11, 652, 55, 700));
    EXPECT_EQ(bar->m_messageButton.m_caption, CString("消息"));
    EXPECT_EQ(bar->m_alarmButton.m_images[0], 304u);
    EXPECT_EQ(bar->m_alarmButton.m_images[1], 303u);
}

TEST_F(ToolsBarTest, FirstTickAsksForOpenAlarmsAndAsksAgainTenMinutesLater)
{
    FirstTickAnswers(R"({"code":"0","items":[]})");
    const std::string sent = fake.Calls().back().json;
    EXPECT_NE(sent.find(R"("err_status":"1")"), std::string::npos) << sent;
    EXPECT_TRUE(g_sounds.empty());
    // Nine ticks, up to 540 seconds, fall short of the ten minutes; the one at 600 is the first
    // that is due.
    for (int minute = 1; minute < 10; ++minute)
        TickAt(60 * minute);
    EXPECT_EQ(AlarmQueries(), 1u);
    TickAt(600);
    EXPECT_TRUE(PumpUntil([&] { return AlarmQueries() == 2; }, 10000));
}

TEST_F(ToolsBarTest, SoundFollowsTheSettingsWhileAlarmsAreHeld)
{
    // With "2" the sound starts at 60 and is next due at 60 + 7200 = 7260. The tick at 120 stops
    // it, 180 finds nothing to do and 7300 plays again. Without an interval each tick after the
    // first stops the running sound and starts it anew. Switched off, every tick sends a stop,
    // even with nothing playing.
    struct Case {
        const char* name;
        const char* closeAlarm;
        const char* interval;
        std::vector<std::string> sounds; // after the ticks at 60, 120, 180 and 7300 seconds
    } cases[] = {
        {"every minute", "", "", {kPlay, "stop", kPlay, "stop", kPlay, "stop", kPlay}},
        {"every two hours", "0", "2", {kPlay, "stop", kPlay}},
        {"negative reads as none", "0", "-3", {kPlay, "stop", kPlay, "stop", kPlay, "stop", kPlay}},
        {"switched off", "1", "0", {"stop", "stop", "stop", "stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetConfig("close_alarm", c.closeAlarm);
        SetConfig("alarm_interval", c.interval);
        // Each case sets the wall clock back to 60 seconds, while the case before left a next
        // sound time later than that. Without these resets the new case would stay silent or begin
        // with a stop.
        bar->m_nextQueryTime = 0;
        bar->m_nextSoundTime = 0;
        bar->m_soundPlaying = 0;
        // Only the first case has to fetch; the rows stay in the bar for the others.
        if (bar->GetAlarmRows() == nullptr)
            FirstTickAnswers(kTwoAlarms);
        g_sounds.clear();
        // The tick at 7300 would otherwise be past the ten minutes and send another query.
        bar->m_nextQueryTime = kStart + 100000; // no more asking in this case
        for (long long at : {60, 120, 180, 7300})
            TickAt(at);
        EXPECT_EQ(g_sounds, c.sounds);
        // The blink depends on the alarms held, not on the sound settings, so it holds for the
        // switched-off case too.
        EXPECT_TRUE(bar->m_alarmButton.m_blink);
    }
}

TEST_F(ToolsBarTest, FailedQueryKeepsTheRowsAndAnEmptyReplyStopsTheSoundButNotTheBlink)
{
    FirstTickAnswers(kTwoAlarms);
    TickAt(60);
    EXPECT_EQ(g_sounds, std::vector<std::string>{kPlay});
    fake.QueueJson(R"({"code":"500","msg":"busy"})");
    // A time long past, so the next tick asks at once instead of after ten minutes.
    bar->m_nextQueryTime = 1;
    TickAt(120);
    ASSERT_TRUE(PumpUntil([&] { return AlarmQueries() == 2; }, 10000));
    // The count rises when the request arrives, before its reply is handled. Without this wait the
    // rows could be checked too early and pass for the wrong reason.
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_NE(bar->GetAlarmRows(), nullptr);
    EXPECT_EQ(bar->GetAlarmRows()->children.size(), 2u);

    fake.QueueJson(R"({"code":"0","items":[]})");
    bar->m_nextQueryTime = 1;
    TickAt(180);
    ASSERT_TRUE(PumpUntil([&] { return AlarmQueries() == 3 && !bar->HasAlarms(); }, 10000));
    // The stop comes with the next tick after the empty reply, not with the reply itself.
    TickAt(240);
    EXPECT_EQ(g_sounds.back(), "stop");
    EXPECT_TRUE(bar->m_alarmButton.m_blink);
}

TEST_F(ToolsBarTest, AlarmButtonOpensTheListThroughTheSeamAndEmptiesTheRows)
{
    FirstTickAnswers(kTwoAlarms);
    TickAt(60);
    ASSERT_TRUE(bar->m_alarmButton.m_blink);
    DialogOpenArgs seen;
    int opened = 0;
    RegisterDialogCreator("COrderAlarmListDlg", [&](const DialogOpenArgs& args) {
        seen = args;
        ++opened;
        auto dialog = std::make_unique<CMyDialog>(kPopupTemplate, args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    // SendMessage returns only after the modal list has ended, so its answer must be queued
    // beforehand.
    PushModalAnswer(IDOK);
    bar->SendMessage(WM_COMMAND, kToolsAlarmButton, 0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seen.owner, bar.get());
    EXPECT_EQ(CSize(seen.width, seen.height), bar->FitSizeToScreen(1200, 720));
    EXPECT_FALSE(bar->m_alarmButton.m_blink);
    EXPECT_EQ(g_sounds.back(), "stop");
    EXPECT_FALSE(bar->HasAlarms());
    TickAt(120); // nothing held: no blink, no sound
    EXPECT_FALSE(bar->m_alarmButton.m_blink);
}

TEST_F(ToolsBarTest, CargoButtonMakesTheTrackingDialogOnceAndRestoresItAfter)
{
    int made = 0;
    RegisterDialogCreator("CRZTMSCargoTrackingDlg", [&](const DialogOpenArgs& args) {
        ++made;
        auto dialog = std::make_unique<CMyDialog>(209, args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    bar->SendMessage(WM_COMMAND, kToolsCargoButton, 0);
    ASSERT_NE(bar->m_cargoDlg, nullptr);
    ASSERT_NE(bar->m_cargoDlg->GetSafeHwnd(), nullptr);
    // Hidden but not destroyed, so the second press has a live window to bring back and the
    // creator is not called again.
    bar->m_cargoDlg->ShowWindow(SW_HIDE);
    bar->SendMessage(WM_COMMAND, kToolsCargoButton, 0);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(bar->m_cargoDlg->IsWindowVisible());
    CRect rect;
    bar->m_cargoDlg->GetWindowRect(&rect);
    // 1024 x 900 (with the font's growth), fitted to the screen so that its foot stays in reach.
    RECT work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_LE(rect.Height(), work.bottom - work.top);
    EXPECT_LE(rect.Width(), work.right - work.left);
    EXPECT_GT(rect.Height(), 0);
}

TEST_F(ToolsBarTest, CargoButtonMakesTheTrackingDialogAnewOnceItWasClosed)
{
    int made = 0;
    RegisterDialogCreator("CRZTMSCargoTrackingDlg", [&](const DialogOpenArgs& args) {
        ++made;
        auto dialog = std::make_unique<CMyDialog>(209, args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    bar->SendMessage(WM_COMMAND, kToolsCargoButton, 0);
    ASSERT_NE(bar->m_cargoDlg, nullptr);
    // The title bar's × closes the window for good.
    bar->m_cargoDlg->SendMessage(WM_CLOSE, 0, 0);
    // The pointer stays set after the close and only the window handle is null, so a check of the
    // pointer alone would not tell that a new dialog is needed.
    ASSERT_EQ(bar->m_cargoDlg->GetSafeHwnd(), nullptr);
    bar->SendMessage(WM_COMMAND, kToolsCargoButton, 0);
    EXPECT_EQ(made, 2);
    ASSERT_NE(bar->m_cargoDlg->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(bar->m_cargoDlg->IsWindowVisible());
}

// ---- the screen cover ----

TEST_F(ToolsBarTest, SessionMatchesOnlyTheExactLoginPassword)
{
    session->RememberUnlockPassword("secret1");
    // The session keeps something to check against, not the password in readable form.
    EXPECT_EQ(session->unlockVerifier.find("secret1"), std::string::npos);
    struct Case {
        const char* typed;
        bool matches;
    } cases[] = {{"secret1", true}, {"Secret1", false}, {"secret1 ", false}, {"secret", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(session->IsLoginPassword(c.typed), c.matches) << c.typed;
    CSession fresh; // no login yet: nothing unlocks
    EXPECT_FALSE(fresh.IsLoginPassword(""));
}

// Types the text into the prompt and confirms it.
std::function<void(HWND)> TypeAndConfirm(const char* text, int& prompts)
{
    // The text is kept as a pointer and the counter as a reference, so both must live until the
    // prompt has run. The cast below is unchecked: the next modal window must be the password
    // prompt.
    return [text, &prompts](HWND box) {
        ++prompts;
        auto* prompt = static_cast<CGetPasswordDlg*>(CWnd::FromHandle(box));
        prompt->FindItem("password")->window->SetWindowText(text);
        prompt->SendMessage(WM_COMMAND, 1911, 0);
    };
}

TEST_F(ToolsBarTest, CoverEndsOnlyWithTheRightPasswordAndIgnoresEnterEscAndClose)
{
    session->RememberUnlockPassword("secret1");
    int prompts = 0;
    bool aliveAfterTries = false;
    // Runs inside the cover's DoModal. Each modal window takes the next queued action, so every
    // script is pushed just before the message that opens its window. Three prompts open: by the
    // key with a wrong password, by a click and cancelled, by a click with the right password.
    PushModalAction([&](HWND coverWindow) {
        CWnd* cover = CWnd::FromHandle(coverWindow);
        cover->SendMessage(WM_COMMAND, IDOK, 0);
        cover->SendMessage(WM_COMMAND, IDCANCEL, 0);
        cover->SendMessage(WM_CLOSE, 0, 0);
        cover->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        // A wrong password is told in the prompt, which stays open and emptied for the next try.
        PushModalAction([&](HWND box) {
            ++prompts;
            auto* prompt = static_cast<CGetPasswordDlg*>(CWnd::FromHandle(box));
            CWnd* edit = prompt->FindItem("password")->window;
            edit->SetWindowText("Secret1");
            CString told;
            // Runs while the confirm command below is still being sent, so the captured text is
            // still alive. Another kind of box leaves it empty and fails the comparison, but is
            // ended all the same so that the test does not hang.
            PushModalAction([&told](HWND warning) {
                if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(warning)))
                    told = shown->m_text;
                static_cast<CDialog*>(CWnd::FromHandle(warning))->EndDialog(IDOK);
            });
            prompt->SendMessage(WM_COMMAND, 1911, 0);
            EXPECT_EQ(told, "输入密码错误!");
            EXPECT_TRUE(::IsWindow(box));
            CString left;
            edit->GetWindowText(left);
            EXPECT_TRUE(left.IsEmpty());
            // The prompt stays open after a wrong password, so it must be ended here for the key
            // message to return.
            prompt->EndDialog(IDCANCEL);
        });
        cover->SendMessage(WM_KEYDOWN, 'A', 0);
        PushModalAnswer(IDCANCEL);
        cover->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        aliveAfterTries = ::IsWindow(coverWindow) != FALSE;
        PushModalAction(TypeAndConfirm("secret1", prompts));
        cover->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    });
    CScreenCoverDlg cover(&host);
    EXPECT_EQ(cover.DoModal(), IDOK);
    EXPECT_TRUE(aliveAfterTries);
    // The prompt answered by PushModalAnswer runs no action and is not counted, hence two and not
    // three.
    EXPECT_EQ(prompts, 2);
}

} // namespace
