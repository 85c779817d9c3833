// Message maps, sending and posting, lifetime order, timers.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system/SysTime.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

using platform::test::MessageRecorder;

namespace
{

constexpr UINT WM_APP_PING = WM_USER + 5;
constexpr UINT WM_APP_BASE_ONLY = WM_USER + 6;
constexpr UINT WM_APP_COUNT = WM_USER + 111;

// A base window with its own entries; the derived class's map chains to it.
class CBaseWnd : public CWnd
{
  public:
    std::vector<std::string> log;

  protected:
    LRESULT OnPing(WPARAM, LPARAM)
    {
        log.push_back("base ping");
        return 1;
    }
    LRESULT OnBaseOnly(WPARAM wParam, LPARAM)
    {
        log.push_back("base only " + std::to_string(wParam));
        return 2;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_MESSAGE(WM_APP_PING, OnPing)
ON_MESSAGE(WM_APP_BASE_ONLY, OnBaseOnly)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd
{
  public:
    std::vector<UINT> commands;
    std::vector<UINT> editChanges;
    std::vector<WPARAM> received;
    int destroyed = 0;
    int ncDestroyed = 0;
    bool postNcDestroyed = false;
    std::vector<std::string>* order = nullptr;
    std::string name;
    std::function<void(WPARAM)> onCount;

  protected:
    LRESULT OnPing(WPARAM, LPARAM)
    {
        log.push_back("derived ping");
        return 10;
    }
    LRESULT OnCount(WPARAM wParam, LPARAM)
    {
        received.push_back(wParam);
        if (onCount)
            onCount(wParam);
        return 0;
    }
    void OnCommandRange(UINT id) { commands.push_back(id); }
    void OnEditChange(UINT id) { editChanges.push_back(id); }
    void OnDestroy()
    {
        ++destroyed;
        if (order != nullptr)
            order->push_back("destroy " + name);
        CWnd::OnDestroy();
    }
    void OnNcDestroy()
    {
        ++ncDestroyed;
        if (order != nullptr)
            order->push_back("ncdestroy " + name);
        CWnd::OnNcDestroy();
    }
    void PostNcDestroy() override { postNcDestroyed = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_MESSAGE(WM_APP_PING, OnPing)
ON_MESSAGE(WM_APP_COUNT, OnCount)
ON_COMMAND_RANGE(2500, 3000, OnCommandRange)
ON_CONTROL_RANGE(EN_CHANGE, 2500, 3000, OnEditChange)
ON_WM_DESTROY()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

// A control that handles its own EN_CHANGE; with `passOn` the parent sees it as well.
class CReflectingCtrl : public CWnd
{
  public:
    int reflected = 0;
    bool passOn = false;

  protected:
    BOOL OnReflectedChange()
    {
        ++reflected;
        return passOn ? FALSE : TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingCtrl, CWnd)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnReflectedChange)
END_MESSAGE_MAP()

bool CreatePopup(CWnd& wnd, LPCTSTR title = "popup", DWORD style = WS_POPUP | WS_VISIBLE)
{
    return wnd.CreateEx(0, nullptr, title, style, CRect(10, 10, 210, 110), nullptr, 0) != FALSE;
}

class WndMessagesTest : public WindowTest
{
};

} // namespace

TEST_F(WndMessagesTest, DerivedEntryWinsAndUnmappedMessagesReachTheBaseMap)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    EXPECT_EQ(wnd.SendMessage(WM_APP_PING), 10);
    EXPECT_EQ(wnd.SendMessage(WM_APP_BASE_ONLY, 7), 2);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 77), 0); // nobody maps it: DefWindowProc
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"derived ping", "base only 7"}));
    wnd.DestroyWindow();
}

TEST_F(WndMessagesTest, CommandsAndControlNotificationsFollowTheRanges)
{
    CDerivedWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2600));
    struct Case {
        UINT id;
        UINT code;
        bool withControl;
    } cases[] = {
        {2500, BN_CLICKED, true}, {3000, BN_CLICKED, false}, {2600, EN_CHANGE, true},
        {3001, BN_CLICKED, true}, {2499, EN_CHANGE, true},
    };
    for (const Case& c : cases) {
        parent.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, c.code),
                           c.withControl ? reinterpret_cast<LPARAM>(child.m_hWnd) : 0);
    }
    EXPECT_EQ(parent.commands, (std::vector<UINT>{2500, 3000}));
    EXPECT_EQ(parent.editChanges, (std::vector<UINT>{2600}));
    parent.DestroyWindow();
}

TEST_F(WndMessagesTest, ReflectedNotificationStaysWithTheControlUnlessItPassesItOn)
{
    CDerivedWnd parent;
    ASSERT_TRUE(CreatePopup(parent));
    CReflectingCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2700));
    WPARAM change = MAKEWPARAM(2700, EN_CHANGE);
    parent.SendMessage(WM_COMMAND, change, reinterpret_cast<LPARAM>(ctrl.m_hWnd));
    EXPECT_EQ(ctrl.reflected, 1);
    EXPECT_TRUE(parent.editChanges.empty());
    ctrl.passOn = true;
    parent.SendMessage(WM_COMMAND, change, reinterpret_cast<LPARAM>(ctrl.m_hWnd));
    EXPECT_EQ(ctrl.reflected, 2);
    EXPECT_EQ(parent.editChanges, (std::vector<UINT>{2700}));
    parent.DestroyWindow();
}

TEST_F(WndMessagesTest, DestructionRunsParentFirstThenChildrenAndNcDestroyLast)
{
    std::vector<std::string> order;
    CDerivedWnd parent;
    parent.order = &order;
    parent.name = "parent";
    ASSERT_TRUE(CreatePopup(parent));
    CDerivedWnd child;
    child.order = &order;
    child.name = "child";
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 1));
    HWND parentHwnd = parent.m_hWnd;
    HWND childHwnd = child.m_hWnd;
    EXPECT_TRUE(parent.DestroyWindow());
    EXPECT_EQ(order, (std::vector<std::string>{"destroy parent", "destroy child", "ncdestroy child",
                                               "ncdestroy parent"}));
    EXPECT_TRUE(parent.postNcDestroyed);
    EXPECT_TRUE(child.postNcDestroyed);
    EXPECT_EQ(parent.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(parentHwnd));
    EXPECT_FALSE(IsWindow(childHwnd));
    EXPECT_EQ(SendMessage(parentHwnd, WM_APP_PING, 0, 0), 0);
}

TEST_F(WndMessagesTest, PostToDestroyedWindowIsDroppedAndQueuedOnesVanish)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    HWND hwnd = wnd.m_hWnd;
    EXPECT_TRUE(PostMessage(hwnd, WM_APP_COUNT, 1, 0));
    wnd.DestroyWindow();
    EXPECT_FALSE(PostMessage(hwnd, WM_APP_COUNT, 2, 0));
    // A handle is never reused, and a stale or forged one is refused too.
    EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(0x12345), WM_APP_COUNT, 3, 0));
    platform::test::ProcessEvents();
    EXPECT_TRUE(wnd.received.empty());
}

TEST_F(WndMessagesTest, PostedMessagesArriveInOrderOnceEach)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    for (WPARAM i = 0; i < 100; ++i)
        wnd.PostMessage(WM_APP_COUNT, i);
    EXPECT_TRUE(wnd.received.empty()); // posting never runs the handler at once
    platform::test::ProcessEvents();
    std::vector<WPARAM> expected(100);
    for (WPARAM i = 0; i < 100; ++i)
        expected[i] = i;
    EXPECT_EQ(wnd.received, expected);
    wnd.DestroyWindow();
}

// A handler that posts itself again must not hold the loop: other queued work (here a task
// queued behind the first message, standing for input, a paint or a timer) runs between its
// messages, and messages posted during a pass come after the ones that were waiting.
TEST_F(WndMessagesTest, AMessagePostedWhileTheQueueDrainsWaitsForTheNextPass)
{
    constexpr WPARAM kChain = 50;
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    HWND hwnd = wnd.m_hWnd;
    wnd.onCount = [hwnd](WPARAM i) {
        if (i < kChain)
            PostMessage(hwnd, WM_APP_COUNT, i + 1, 0);
    };
    ASSERT_TRUE(PostMessage(hwnd, WM_APP_COUNT, 1, 0));
    ASSERT_TRUE(PostMessage(hwnd, WM_APP_COUNT, 1000, 0));
    std::vector<size_t> seenByTasks;
    for (int task = 0; task < 3; ++task)
        platform::test::PostToUi([&] { seenByTasks.push_back(wnd.received.size()); });
    ASSERT_TRUE(platform::test::PumpUntil([&] { return wnd.received.size() == kChain + 1; }, 20000));

    // The first pass delivers the two waiting messages only; the queued tasks run before the
    // chain's next message.
    ASSERT_EQ(seenByTasks.size(), 3u);
    EXPECT_EQ(seenByTasks[0], 2u);
    EXPECT_EQ(seenByTasks[2], 2u);
    std::vector<WPARAM> expected{1, 1000};
    for (WPARAM i = 2; i <= kChain; ++i)
        expected.push_back(i);
    EXPECT_EQ(wnd.received, expected);
    wnd.DestroyWindow();
}

TEST_F(WndMessagesTest, WorkerPostsArriveOnceAndInOrderInsideANestedModalLoop)
{
    constexpr WPARAM kCount = 10000;
    CDerivedWnd target;
    ASSERT_TRUE(CreatePopup(target, "target"));
    DialogTemplate t;
    t.style = WS_POPUP;
    t.cx = 100;
    t.cy = 50;
    struct CModal : CDialog {
        explicit CModal(const DialogTemplate* tmpl) { InitModalIndirect(tmpl); }
    } dialog(&t);

    std::thread worker;
    std::thread watchdog;
    std::atomic<bool> done{false};
    platform::test::PushModalAction([&](HWND dlg) {
        // Started from inside the modal loop; the loop itself must deliver every message,
        // and the last one ends the dialog.
        target.onCount = [&, dlg](WPARAM i) {
            if (i == kCount - 1)
                static_cast<CDialog*>(CWnd::FromHandle(dlg))->EndDialog(IDOK);
        };
        worker = std::thread([&] {
            for (WPARAM i = 0; i < kCount; ++i)
                PostMessage(target.m_hWnd, WM_APP_COUNT, i, 0);
        });
        watchdog = std::thread([&, dlg] {
            for (int i = 0; i < 400 && !done; ++i)
                Sleep(50);
            PostMessage(dlg, WM_CLOSE, 0, 0); // a hang becomes a failure
        });
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    done = true;
    worker.join();
    watchdog.join();
    ASSERT_EQ(target.received.size(), kCount);
    for (WPARAM i = 0; i < kCount; ++i)
        ASSERT_EQ(target.received[i], i);
    target.DestroyWindow();
}

TEST_F(WndMessagesTest, SendMessageFromAWorkerRunsTheHandlerOnTheUiThread)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    std::atomic<LRESULT> result{-1};
    std::thread worker([&] { result = SendMessage(wnd.m_hWnd, WM_APP_PING, 0, 0); });
    ASSERT_TRUE(platform::test::PumpUntil([&] { return result != -1; }, 5000));
    worker.join();
    EXPECT_EQ(result, 10);
    wnd.DestroyWindow();
}

// The pump sleeps between events instead of spinning; a condition another thread makes true,
// with no event for the pump, still ends its wait.
TEST_F(WndMessagesTest, APumpSeesAConditionAnotherThreadSetsWithoutAnEvent)
{
    std::atomic<int> checks{0};
    std::atomic<bool> set{false};
    std::mutex returning;
    std::condition_variable pumpReturned;
    bool returned = false;
    std::atomic<bool> nudged{false};
    std::thread worker([&] {
        while (checks.load() == 0)
            std::this_thread::yield();
        set = true;
        // A pump that does not wake by itself is woken by an event after a while, so that the
        // failure ends; the worker is done as soon as the pump returns.
        std::unique_lock<std::mutex> lock(returning);
        if (!pumpReturned.wait_for(lock, std::chrono::seconds(10), [&] { return returned; })) {
            nudged = true;
            platform::test::PostToUi([] {});
        }
    });
    const bool seen = platform::test::PumpUntil(
        [&] {
            ++checks;
            return set.load();
        },
        20000);
    {
        std::lock_guard<std::mutex> lock(returning);
        returned = true;
    }
    pumpReturned.notify_one();
    worker.join();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(nudged) << "the pump slept through the condition until an event came";
}

TEST_F(WndMessagesTest, WindowTextIsReadableFromAWorker)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd, "运单"));
    std::string read;
    int length = 0;
    std::thread worker([&] {
        char buffer[64] = {};
        length = GetWindowText(wnd.m_hWnd, buffer, sizeof buffer);
        read = buffer;
    });
    worker.join();
    EXPECT_EQ(read, "运单");
    EXPECT_EQ(length, 4);
    char small[3] = {};
    EXPECT_EQ(GetWindowText(wnd.m_hWnd, small, 3), 2); // cut to the buffer, always terminated
    wnd.DestroyWindow();
}

TEST_F(WndMessagesTest, TimerFiresOnTheControlledClockAndResettingReplacesIt)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    MessageRecorder recorder(wnd.m_hWnd);
    wnd.SetTimer(10, 300);
    platform::test::AdvanceClock(299);
    EXPECT_EQ(recorder.Count(WM_TIMER), 0);
    platform::test::AdvanceClock(1);
    ASSERT_EQ(recorder.Count(WM_TIMER), 1);
    EXPECT_EQ(recorder.Messages(WM_TIMER)[0].wParam, 10u);
    platform::test::AdvanceClock(900);
    EXPECT_EQ(recorder.Count(WM_TIMER), 4);
    wnd.SetTimer(10, 1000); // same id: replaced, restarted
    platform::test::AdvanceClock(999);
    EXPECT_EQ(recorder.Count(WM_TIMER), 4);
    platform::test::AdvanceClock(1);
    EXPECT_EQ(recorder.Count(WM_TIMER), 5);
    EXPECT_TRUE(wnd.KillTimer(10));
    EXPECT_FALSE(wnd.KillTimer(10));
    platform::test::AdvanceClock(5000);
    EXPECT_EQ(recorder.Count(WM_TIMER), 5);
    wnd.DestroyWindow();
}

// A step timer that sets itself again each time it ticks.
void CALLBACK StepAgain(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    SetTimer(hwnd, id, 200, StepAgain);
}

TEST_F(WndMessagesTest, TimersStillToComeAreThoseOfASoonIntervalNotTickedSinceTheMark)
{
    using platform::test::AdvanceClock;
    using platform::test::TimerMark;
    using platform::test::TimersTickedSince;
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    wnd.SetTimer(1, 300);
    wnd.SetTimer(2, 5000); // a periodic refresh: never waited for
    uint64_t mark = TimerMark();
    EXPECT_FALSE(TimersTickedSince(mark));
    AdvanceClock(299);
    EXPECT_FALSE(TimersTickedSince(mark));
    AdvanceClock(1);
    EXPECT_TRUE(TimersTickedSince(mark));
    // Ticking on: each new mark waits for the next tick.
    mark = TimerMark();
    EXPECT_FALSE(TimersTickedSince(mark));
    AdvanceClock(300);
    EXPECT_TRUE(TimersTickedSince(mark));
    // Set again (a type-ahead restarted by a key): to come again, whatever ticked before.
    wnd.SetTimer(1, 300);
    EXPECT_FALSE(TimersTickedSince(mark));
    AdvanceClock(300);
    EXPECT_TRUE(TimersTickedSince(mark));
    // A step timer setting itself again as it ticks ticks on; killed, it is not waited for.
    SetTimer(wnd.m_hWnd, 3, 200, StepAgain);
    mark = TimerMark();
    AdvanceClock(300);
    EXPECT_TRUE(TimersTickedSince(mark));
    mark = TimerMark();
    EXPECT_FALSE(TimersTickedSince(mark));
    EXPECT_TRUE(wnd.KillTimer(1));
    EXPECT_TRUE(KillTimer(wnd.m_hWnd, 3));
    EXPECT_TRUE(TimersTickedSince(mark));
    wnd.DestroyWindow();
}

TEST_F(WndMessagesTest, TimersDieWithTheirWindow)
{
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    HWND hwnd = wnd.m_hWnd;
    wnd.SetTimer(1, 100);
    wnd.DestroyWindow();
    platform::test::AdvanceClock(1000); // nothing to deliver, nothing to crash
    EXPECT_EQ(SetTimer(hwnd, 1, 100, nullptr), 0u);
}

TEST_F(WndMessagesTest, TaskBarAndWorkAreaDescribeTheScreen)
{
    HWND tray = FindWindow("Shell_TrayWnd", "");
    ASSERT_NE(tray, nullptr);
    RECT trayRect{};
    ASSERT_TRUE(GetWindowRect(tray, &trayRect));
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    MONITORINFO info;
    HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTONEAREST);
    ASSERT_TRUE(GetMonitorInfo(monitor, &info));
    EXPECT_EQ(info.rcWork.right - info.rcWork.left, work.right - work.left);
    EXPECT_EQ(info.rcMonitor.right - info.rcMonitor.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GE(trayRect.top, 0);
    // Far outside every screen: the nearest one, or none when asked for none.
    EXPECT_EQ(MonitorFromPoint(POINT{-100000, 5}, MONITOR_DEFAULTTONEAREST), monitor);
    EXPECT_EQ(MonitorFromPoint(POINT{-100000, 5}, MONITOR_DEFAULTTONULL), nullptr);
}

// A tick whose handler waits in a loop of its own (a box opened from a timer) must leave the
// other timers ticking meanwhile, as a modal loop on the system does.
TEST_F(WndMessagesTest, OtherTimersTickWhileATimerHandlerRunsANestedLoop)
{
    platform::test::UseManualClock(false);
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    MessageRecorder recorder(wnd.m_hWnd);
    static MessageRecorder* other = nullptr;
    static int entered = 0;
    static bool otherTickedInside = false;
    other = &recorder;
    entered = 0;
    otherTickedInside = false;
    const UINT_PTR id = SetTimer(nullptr, 0, 15, [](HWND, UINT, UINT_PTR, DWORD) {
        if (++entered != 1)
            return;
        otherTickedInside = platform::test::PumpUntil([] { return other->Count(WM_TIMER) >= 1; }, 5000);
    });
    wnd.SetTimer(2, 20);
    EXPECT_TRUE(platform::test::PumpUntil([] { return entered >= 1; }, 5000));
    EXPECT_TRUE(otherTickedInside);
    KillTimer(nullptr, id);
    wnd.KillTimer(2);
    other = nullptr;
    wnd.DestroyWindow();
}

TEST_F(WndMessagesTest, TimersRunOnTheRealClockInsideTheEventLoop)
{
    platform::test::UseManualClock(false);
    CWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    MessageRecorder recorder(wnd.m_hWnd);
    wnd.SetTimer(2, 20);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return recorder.Count(WM_TIMER) >= 2; }, 5000));
    wnd.KillTimer(2);
    static int procCalls = 0;
    procCalls = 0;
    UINT_PTR id = SetTimer(nullptr, 0, 15, [](HWND, UINT, UINT_PTR, DWORD) { ++procCalls; });
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return procCalls >= 1; }, 5000));
    KillTimer(nullptr, id);
    wnd.DestroyWindow();
}
