// Window timers on one clock, which tests may drive by hand instead of the real time.

#include <QTimer>

#include <algorithm>
#include <chrono>

#include "platform/testing/TestSeams.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail
{

namespace
{

struct TimerEntry {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT interval = 0;
    uint64_t due = 0;
    TIMERPROC proc = nullptr;
    std::function<void()> internal; // one-shot internal timers
    bool isInternal = false;
    // The stamp of its last tick since it was last set; 0 while it has not ticked.
    uint64_t tickedStamp = 0;
};

std::vector<TimerEntry> g_timers;
bool g_manualClock = false;
uint64_t g_manualNow = 0;
UINT_PTR g_nextThreadTimerId = 0x7000;
QTimer* g_qtimer = nullptr;
// Counts the timers' ticks, so that a test can tell which timers ticked after a point.
uint64_t g_tickStamp = 0;
// The timer whose tick is being handled: setting it again there re-arms a timer that ticks
// on (a step timer), not one that is yet to come.
HWND g_tickingHwnd = nullptr;
UINT_PTR g_tickingId = 0;

// Windows raises intervals below this to it.
constexpr UINT kMinimumInterval = 10;

uint64_t RealNow()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint64_t Now()
{
    return g_manualClock ? g_manualNow : RealNow();
}

void FireDue();

void Reschedule()
{
    if (g_manualClock || g_timers.empty()) {
        if (g_qtimer != nullptr)
            g_qtimer->stop();
        return;
    }
    if (g_qtimer == nullptr) {
        EnsureApplication();
        g_qtimer = new QTimer;
        g_qtimer->setSingleShot(true);
        QObject::connect(g_qtimer, &QTimer::timeout, [] { FireDue(); });
    }
    uint64_t earliest = g_timers.front().due;
    for (const auto& t : g_timers)
        earliest = std::min(earliest, t.due);
    uint64_t now = Now();
    g_qtimer->start(static_cast<int>(earliest > now ? earliest - now : 0));
}

std::vector<TimerEntry>::iterator FindTimer(HWND hwnd, UINT_PTR id, bool internal)
{
    return std::find_if(g_timers.begin(), g_timers.end(), [&](const TimerEntry& t) {
        return t.hwnd == hwnd && t.id == id && t.isInternal == internal;
    });
}

// Fires the earliest timer that is due at `now`; false when none is.
bool FireOne(uint64_t now)
{
    auto next = g_timers.end();
    for (auto it = g_timers.begin(); it != g_timers.end(); ++it) {
        if (it->due <= now && (next == g_timers.end() || it->due < next->due))
            next = it;
    }
    if (next == g_timers.end())
        return false;
    TimerEntry fired = *next;
    if (fired.isInternal) {
        g_timers.erase(next);
        // The clock is armed for the rest before the handler runs: one that waits in a loop of
        // its own (a box) must not stop every other timer until it returns.
        Reschedule();
        fired.internal();
        return true;
    }
    next->due = std::max(now, fired.due) + fired.interval;
    // Ticked once its tick begins: a handler may show a box and wait for the user.
    next->tickedStamp = ++g_tickStamp;
    Reschedule();
    // A handler may run a modal loop in which other timers tick.
    const HWND outerHwnd = g_tickingHwnd;
    const UINT_PTR outerId = g_tickingId;
    g_tickingHwnd = fired.hwnd;
    g_tickingId = fired.id;
    if (fired.proc != nullptr) {
        fired.proc(fired.hwnd, WM_TIMER, fired.id, static_cast<DWORD>(now));
    } else {
        MSG msg;
        msg.hwnd = fired.hwnd;
        msg.message = WM_TIMER;
        msg.wParam = fired.id;
        msg.time = static_cast<DWORD>(now);
        DeliverQueued(msg);
    }
    g_tickingHwnd = outerHwnd;
    g_tickingId = outerId;
    return true;
}

void FireDue()
{
    // A fired timer is re-armed past `now`, so each due timer fires once per pass: missed
    // ticks are coalesced as the system does.
    uint64_t now = Now();
    while (FireOne(now)) {
    }
    Reschedule();
}

} // namespace

void KillTimersOf(HWND hwnd)
{
    g_timers.erase(
        std::remove_if(g_timers.begin(), g_timers.end(), [&](const TimerEntry& t) { return t.hwnd == hwnd; }),
        g_timers.end());
    Reschedule();
}

void SetInternalTimer(HWND hwnd, UINT_PTR id, UINT elapse, std::function<void()> fn)
{
    auto it = FindTimer(hwnd, id, true);
    if (it == g_timers.end()) {
        g_timers.push_back(TimerEntry{});
        it = g_timers.end() - 1;
    }
    it->hwnd = hwnd;
    it->id = id;
    it->isInternal = true;
    it->interval = elapse;
    it->due = Now() + elapse;
    it->internal = std::move(fn);
    it->tickedStamp = 0;
    Reschedule();
}

void KillInternalTimer(HWND hwnd, UINT_PTR id)
{
    auto it = FindTimer(hwnd, id, true);
    if (it != g_timers.end())
        g_timers.erase(it);
    Reschedule();
}

} // namespace platform::detail

using namespace platform::detail;

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    if (hWnd != nullptr && Find(hWnd) == nullptr)
        return 0;
    if (hWnd == nullptr && nIDEvent == 0)
        nIDEvent = ++g_nextThreadTimerId;
    auto it = FindTimer(hWnd, nIDEvent, false);
    if (it == g_timers.end()) {
        g_timers.push_back(TimerEntry{});
        it = g_timers.end() - 1;
    }
    it->hwnd = hWnd;
    it->id = nIDEvent;
    it->interval = std::max(uElapse, kMinimumInterval);
    it->due = Now() + it->interval;
    it->proc = lpTimerFunc;
    it->tickedStamp = hWnd == g_tickingHwnd && nIDEvent == g_tickingId ? ++g_tickStamp : 0;
    Reschedule();
    return nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    auto it = FindTimer(hWnd, uIDEvent, false);
    if (it == g_timers.end())
        return FALSE;
    g_timers.erase(it);
    Reschedule();
    return TRUE;
}

namespace platform::test
{

void UseManualClock(bool manual)
{
    if (manual && !g_manualClock)
        g_manualNow = RealNow();
    g_manualClock = manual;
    Reschedule();
}

void AdvanceClock(DWORD milliseconds)
{
    uint64_t target = g_manualNow + milliseconds;
    for (;;) {
        uint64_t earliest = target + 1;
        for (const auto& t : g_timers)
            earliest = std::min(earliest, t.due);
        if (earliest > target)
            break;
        g_manualNow = std::max(g_manualNow, earliest);
        FireOne(g_manualNow);
    }
    g_manualNow = target;
}

bool ClockIsManual()
{
    return g_manualClock;
}

uint64_t TimerMark()
{
    return g_tickStamp;
}

bool TimersTickedSince(uint64_t mark, UINT withinMs)
{
    return std::all_of(g_timers.begin(), g_timers.end(),
                       [&](const TimerEntry& t) { return t.interval > withinMs || t.tickedStamp > mark; });
}

} // namespace platform::test
