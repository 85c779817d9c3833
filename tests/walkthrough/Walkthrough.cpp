#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/admin/AdminCreators.h"
#include "Tavo/controls/MyScrollBar.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WaitingSign.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/TavoApp.h"
#include "Tavo/excel/ExcelCreators.h"
#include "Tavo/excel/ExcelWriters.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/fleet/FleetCreators.h"
#include "Tavo/media/MediaCreators.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/pss/PssCreators.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/TmsCreators.h"
#include "Tavo/wms/WmsCreators.h"
#include "Tavo/workspace/WorkspaceCreators.h"
#include "platform/base/CodePage.h"
#include "platform/controls/TreeCtrl.h"
#include "platform/system/Files.h"
#include "platform/system/Profile.h"
#include "platform/testing/OffscreenScreen.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/Notices.h"
#include "platform/windows/Wnd.h"
#include "src/system/Log.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreenOfTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace
{

std::atomic<bool> g_programEnded{false};
// The program's own thread: a wait's condition runs there and may ask the screen again.
std::thread::id g_programThread;
// Answers from the program's thread and the program's end wake the script through one signal,
// so that a wait for an answer that will never come ends when the program does.
std::mutex g_uiMutex;
std::condition_variable g_uiWake;

// The walk whose program runs now: counted up as each walk starts.
std::atomic<unsigned> g_walkRun{0};

// Whether a wait is asked on the program's thread: a WaitUntil condition runs there, and a step
// that waits inside it (an Expect) would hold the program itself, which then can neither paint
// nor take the reply that would bring what is waited for; the step fails at once instead.
bool WaitHoldsTheProgram()
{
    if (std::this_thread::get_id() != g_programThread)
        return false;
    ADD_FAILURE() << "a waiting step was asked on the program's thread (inside a WaitUntil condition), where "
                     "the program cannot go on while it waits: ask it on the test's thread (WaitFor)";
    return true;
}

// When a wait of ms (none: a step) ends: a wait a walk sizes itself lasts longer where the
// program runs slower, as a step does. A wait asked on the program's thread takes one look.
std::chrono::steady_clock::time_point WaitEnds(int ms)
{
    const auto now = std::chrono::steady_clock::now();
    if (WaitHoldsTheProgram())
        return now;
    return now + std::chrono::milliseconds(ms > 0 ? ms * platform::test::kWaitScale : Walkthrough::kStepMs);
}

// Posts a function of this walk to the program's thread. One still queued when its program ended
// (a wait that gave up as the program ended, a click of a step after it) is dropped rather than
// run in the next walk's program, where it would end the login window or click into it.
void PostToThisWalk(std::function<void()> fn)
{
    platform::test::PostToUi([fn = std::move(fn), run = g_walkRun.load()] {
        if (run == g_walkRun.load())
            fn();
    });
}

void EndProgram()
{
    std::lock_guard<std::mutex> lock(g_uiMutex);
    g_programEnded = true;
    g_uiWake.notify_all();
}

// The answer of a function run on the program's thread.
template <class R> struct UiAnswer {
    std::optional<R> value;
};

std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    GetClassName(hwnd, name, sizeof name);
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string TextOf(HWND hwnd)
{
    // A label reads as it shows: its "&" key marks taken out, an "&" it shows as written kept.
    if (std::string shown = platform::test::LabelShownText(hwnd); !shown.empty())
        return shown;
    char text[1024] = {};
    GetWindowText(hwnd, text, sizeof text);
    std::string s(text);
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
}

RECT ScreenRect(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

bool Inside(const RECT& outer, const RECT& inner)
{
    POINT c{(inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2};
    return c.x >= outer.left && c.x < outer.right && c.y >= outer.top && c.y < outer.bottom;
}

// The controls whose window text is what they show.
bool ShowsItsText(const std::string& cls)
{
    return cls == "BUTTON" || cls == "STATIC" || cls == "EDIT" || cls == "COMBOBOX";
}

// Texts of one window and its visible children, as they stand on the screen; `clip` is the
// part of the screen the window's ancestors leave visible.
void Collect(HWND hwnd, const RECT& clip, std::vector<Spot>& out)
{
    if (!IsWindowVisible(hwnd))
        return;
    RECT own = ScreenRect(hwnd);
    RECT visible{std::max(clip.left, own.left), std::max(clip.top, own.top), std::min(clip.right, own.right),
                 std::min(clip.bottom, own.bottom)};
    if (visible.right <= visible.left || visible.bottom <= visible.top)
        return;
    if (ShowsItsText(ClassOf(hwnd))) {
        std::string text = TextOf(hwnd);
        if (!text.empty())
            out.push_back(Spot{hwnd, own, text});
    }
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    for (const platform::test::DrawnText& t : platform::test::DrawnTexts(hwnd)) {
        RECT box{t.box.left + origin.x, t.box.top + origin.y, t.box.right + origin.x,
                 t.box.bottom + origin.y};
        if (Inside(visible, box))
            out.push_back(Spot{hwnd, box, t.text});
    }
    // Later children lie above earlier ones: they are read first.
    std::vector<HWND> children;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    std::vector<Spot> fromChildren;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        Collect(*it, visible, fromChildren);
    out.insert(out.begin(), fromChildren.begin(), fromChildren.end());
}

bool ReadingOrder(const Spot& a, const Spot& b)
{
    if (a.box.top != b.box.top)
        return a.box.top < b.box.top;
    return a.box.left < b.box.left;
}

std::vector<Spot> TextsOf(HWND top)
{
    std::vector<Spot> spots;
    Collect(top, ScreenRect(top), spots);
    std::stable_sort(spots.begin(), spots.end(), ReadingOrder);
    // A face drawn twice (a button's two passes) is one text to a reader.
    spots.erase(std::unique(spots.begin(), spots.end(),
                            [](const Spot& a, const Spot& b) {
                                return a.text == b.text && a.box.left == b.box.left && a.box.top == b.box.top;
                            }),
                spots.end());
    return spots;
}

std::string Describe(const std::vector<Spot>& spots)
{
    std::string all;
    for (const Spot& s : spots) {
        if (all.size() > 2000)
            break;
        all += "[" + s.text + "]";
    }
    return all;
}

bool IsGrid(HWND hwnd)
{
    return dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(hwnd)) != nullptr;
}

// The grids draw their tick boxes as a 12 px square frame of one colour around paper; a tick
// draws strokes on that paper. Read against the box's own paper, a highlighted row's empty box
// stays empty.
constexpr int kTickFrame = 12;

bool Differs(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b)) >
           90;
}

bool FrameAt(const platform::test::Snapshot& shot, int x, int y)
{
    const int last = kTickFrame - 1;
    if (x < 0 || y < 0 || x + last >= shot.width || y + last >= shot.height)
        return false;
    const COLORREF frame = shot.Pixel(x, y);
    for (int i = 0; i < kTickFrame; ++i) {
        if (shot.Pixel(x + i, y) != frame || shot.Pixel(x + i, y + last) != frame ||
            shot.Pixel(x, y + i) != frame || shot.Pixel(x + last, y + i) != frame)
            return false;
    }
    // A frame, not a block: paper inside it, and something else outside it.
    return Differs(shot.Pixel(x + 1, y + 1), frame) && shot.Pixel(x - 1, y) != frame &&
           shot.Pixel(x + kTickFrame, y) != frame;
}

// The first tick-box frame within the band (snapshot coordinates), as {left, top, right, bottom}
// with right and bottom past the frame; none when the band draws no frame.
std::optional<RECT> FindTickFrame(const platform::test::Snapshot& shot, const RECT& band)
{
    for (int y = band.top; y + kTickFrame <= band.bottom; ++y)
        for (int x = band.left; x + kTickFrame <= band.right; ++x)
            if (FrameAt(shot, x, y))
                return RECT{x, y, x + kTickFrame, y + kTickFrame};
    return std::nullopt;
}

// A grid's sideways scroll bar, while it shows and the grid has columns out of sight.
struct SideBar {
    RECT thumb{}; // screen coordinates
    RECT track{};
    int pos = 0;
    int maxPos = 0;
};

std::optional<SideBar> SideBarOf(HWND grid)
{
    for (HWND child = GetWindow(grid, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto* bar = dynamic_cast<CMyScrollBar*>(CWnd::FromHandlePermanent(child));
        if (bar == nullptr || !bar->IsHorizontal() || !IsWindowVisible(child) || bar->GetMaxPos() <= 0 ||
            bar->GetThumbLength() <= 0)
            continue;
        const CRect thumb = bar->GetThumbRect();
        POINT from{thumb.left, thumb.top};
        POINT to{thumb.right, thumb.bottom};
        ClientToScreen(child, &from);
        ClientToScreen(child, &to);
        return SideBar{RECT{from.x, from.y, to.x, to.y}, ScreenRect(child), bar->GetPos(), bar->GetMaxPos()};
    }
    return std::nullopt;
}

// The visible grids of a window.
std::vector<HWND> GridsOf(HWND top)
{
    std::vector<HWND> grids;
    std::vector<HWND> stack{top};
    while (!stack.empty()) {
        HWND w = stack.back();
        stack.pop_back();
        if (!IsWindowVisible(w))
            continue;
        if (IsGrid(w)) {
            grids.push_back(w);
            continue;
        }
        for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            stack.push_back(c);
    }
    return grids;
}

// The window in front that takes input: the first visible, enabled one that takes activation.
HWND FrontWindow()
{
    for (HWND window : platform::test::TopLevelsTopFirst())
        if (IsWindowVisible(window) && IsWindowEnabled(window) &&
            (GetWindowLong(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0)
            return window;
    return HWND{};
}

// Whether a window on the screen still waits to be painted: on a display a window just shown (a
// look-up's drop-down) shows its texts only once the display asks it to paint. The top-level
// windows' own faces are asked (an edit box's native face keeps a region of its own pending).
bool AnyPaintPending()
{
    const std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
    return std::any_of(tops.begin(), tops.end(), [](HWND top) {
        const RECT box = platform::test::PendingPaintBox(top);
        return IsWindowVisible(top) && box.right > box.left && box.bottom > box.top;
    });
}

// TAVO_WALK_TRACE=1 prints each step as it starts, after the wall time the step before it took
// (the time a slow walkthrough spends is found so).
void Trace(const std::string& step, const std::string& text = std::string())
{
    static const bool on = std::getenv("TAVO_WALK_TRACE") != nullptr;
    if (!on)
        return;
    static std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    const auto now = std::chrono::steady_clock::now();
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count();
    last = now;
    std::fprintf(stderr, "walk: %6lld ms | %s %s\n", ms, step.c_str(),
                 platform::GbkToUtf8String(text).c_str());
}

// When the program does not answer a step, what its thread is doing then: a debugger attached to
// this process prints that thread's calls (a synchronous call, a modal loop, a wait), once per
// walk, to the test's output. Nothing is printed where no debugger is installed.
void PrintProgramThreadCalls()
{
    static unsigned printedForWalk = 0;
    if (printedForWalk == g_walkRun.load() || std::system("command -v gdb >/dev/null 2>&1") != 0)
        return;
    printedForWalk = g_walkRun.load();
    // The program runs on the process's first thread (the test's own).
    const std::string command = "gdb -batch -nx -p " + std::to_string(getpid()) +
                                " -ex 'thread 1' -ex 'bt 40' 2>/dev/null | grep -E '^#[0-9]+ '";
    std::fprintf(stderr, "the program's thread, not answering:\n");
    std::fflush(stderr);
    (void)std::system(command.c_str());
}

} // namespace

bool GridRow::Has(const std::string& text) const
{
    return std::any_of(cells.begin(), cells.end(), [&](const Spot& s) { return s.text == text; });
}

Walkthrough::Walkthrough() : Walkthrough(0, 0)
{
}

Walkthrough::Walkthrough(int screenWidth, int screenHeight)
{
    const char* platformEnv = std::getenv("QT_QPA_PLATFORM");
    const std::string qpa = platformEnv != nullptr ? platformEnv : "";
    if (screenWidth > 0 && screenHeight > 0 && qpa == "offscreen") {
        // The offscreen platform reads its screens from a file named in the platform's options,
        // before the application object exists (programs it starts read it so too).
        const std::string config = m_folder.File("screen.json");
        if (FILE* file = std::fopen(config.c_str(), "w")) {
            std::fprintf(file,
                         R"({"screens":[{"name":"walk","x":0,"y":0,"width":%d,"height":%d,)"
                         R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})",
                         screenWidth, screenHeight);
            std::fclose(file);
            m_platformBefore = qpa;
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        }
    }
    platform::test::EnsureApplication();
    // Every walkthrough logs in, and the offline check's hash at its real cost took a third of
    // a walkthrough's processor time; the login tests keep the real cost.
    CLogisticsDB::SetPasswordHashCost(CLogisticsDB::LeastPasswordHashCost());
    // Tests that share a process each have the screen they ask for.
    if (qpa.rfind("offscreen", 0) == 0) {
        if (screenWidth > 0 && screenHeight > 0)
            RequestWalkScreen(screenWidth, screenHeight);
        const auto [width, height] = WalkScreenOfTest();
        if (!platform::test::SetOffscreenScreenSize(width, height))
            ADD_FAILURE() << "the offscreen screen does not take the size " << width << " x " << height;
    }
    m_service.ServeFixtures();
    platform::SetConfigFolder(m_folder.File("config/"));
    (void)platform::WriteAppProfileString("Server", "host", "127.0.0.1");
    (void)platform::WriteAppProfileInt("Server", "port", m_service.Port());
    (void)platform::WriteAppProfileString("Server", "fallback_address", "127.0.0.1");
    // The launcher on the desktop and the channel between copies live in the test's folder.
    mkdir(m_folder.File("desktop").c_str(), 0700);
    mkdir(m_folder.File("run").c_str(), 0700);
    setenv("XDG_DESKTOP_DIR", m_folder.File("desktop").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", m_folder.File("run").c_str(), 1);
}

Walkthrough::~Walkthrough()
{
    theLog.Close();
    platform::SetConfigFolder("");
    unsetenv("XDG_DESKTOP_DIR");
    unsetenv("XDG_RUNTIME_DIR");
    if (!m_platformBefore.empty())
        setenv("QT_QPA_PLATFORM", m_platformBefore.c_str(), 1);
}

void Walkthrough::Run(const std::function<void(Walkthrough&)>& script)
{
    static bool registered = false;
    if (!registered) {
        // As the program's main() does.
        InstallExcelWriters();
        RegisterExcelCreators();
        RegisterWorkspaceCreators();
        RegisterTmsCreators();
        RegisterWmsCreators();
        RegisterFinanceCreators();
        RegisterFleetCreators();
        RegisterPrintCreators();
        RegisterMediaCreators();
        RegisterAdminCreators();
        RegisterPssCreators();
        registered = true;
    }
    // A scripted answer an earlier walk of this process pushed and never used would answer this
    // walk's first picker or question in its place.
    platform::test::ClearModalScript();
    platform::test::NoteDrawnTexts(true);
    ++g_walkRun;
    g_programEnded = false;
    g_programThread = std::this_thread::get_id();
    std::thread person([&] {
        // A step that throws (a record the store does not hold, read with at()) ends this walk as
        // a failure, not the whole run: the program is closed as after the last step.
        try {
            script(*this);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the walk stopped at an exception: " << error.what();
        }
        Close();
    });
    {
        CTavoApp app(m_folder.Path().c_str());
        (void)app.InitInstance();
    }
    EndProgram();
    person.join();
    Trace("ended");
    platform::test::NoteDrawnTexts(false);
    // The service has no such path: the program asked for something nothing answers.
    for (const std::string& path : m_service.UnknownPaths())
        ADD_FAILURE() << "the program sent a request to " << path << ", a path the service does not have";
}

template <class F> auto Walkthrough::OnUi(F fn) const
{
    using R = decltype(fn());
    if (std::this_thread::get_id() == g_programThread)
        return fn();
    auto answer = std::make_shared<UiAnswer<R>>();
    PostToThisWalk([answer, fn]() mutable {
        R value = fn();
        std::lock_guard<std::mutex> lock(g_uiMutex);
        answer->value = std::move(value);
        g_uiWake.notify_all();
    });
    std::unique_lock<std::mutex> lock(g_uiMutex);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
    g_uiWake.wait_until(lock, until, [&answer] { return answer->value.has_value() || g_programEnded; });
    if (!answer->value) {
        lock.unlock();
        if (!g_programEnded) {
            ADD_FAILURE() << "the program did not answer within " << kStepMs << " ms";
            PrintProgramThreadCalls();
        }
        return R{};
    }
    return *answer->value;
}

void Walkthrough::Settle() const
{
    // Two round trips: the second runs after whatever the first found queued.
    (void)OnUi([] { return true; });
    (void)OnUi([] { return true; });
}

void Walkthrough::Fail(const std::string& what) const
{
    ADD_FAILURE() << platform::GbkToUtf8String(what)
                  << "\n  on screen: " << platform::GbkToUtf8String(Describe(Texts()));
}

std::vector<Spot> Walkthrough::Texts() const
{
    return OnUi([] {
        std::vector<Spot> all;
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            std::vector<Spot> own = TextsOf(top);
            all.insert(all.end(), own.begin(), own.end());
        }
        return all;
    });
}

Spot Walkthrough::Find(const std::string& text, HWND within) const
{
    return OnUi([text, within] {
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            if (within != nullptr && top != within && !IsChild(top, within))
                continue;
            for (const Spot& s : TextsOf(top)) {
                if (s.text == text &&
                    (within == nullptr || within == top || s.window == within || IsChild(within, s.window)))
                    return s;
            }
        }
        return Spot{};
    });
}

std::string Walkthrough::TopWindows(HWND marked) const
{
    return OnUi([marked] {
        std::string all;
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            if (!IsWindowVisible(top))
                continue;
            all += std::string(top == marked ? "*" : "") + "[" + platform::GbkToUtf8String(TextOf(top)) +
                   (IsWindowEnabled(top) ? "" : ", disabled") + "]";
        }
        return all;
    });
}

HWND Walkthrough::Window(const std::string& caption) const
{
    return OnUi([caption] {
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            if (TextOf(top) == caption)
                return top;
        }
        return HWND{};
    });
}

bool Walkthrough::WaitUntil(const std::function<bool()>& cond, int ms)
{
    const auto until = WaitEnds(ms);
    while (!g_programEnded) {
        if (OnUi([&cond] { return cond(); }))
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void Walkthrough::LetDoubleClickTimePass()
{
    if (WaitHoldsTheProgram())
        return;
    const UINT doubleClickMs = OnUi([] { return GetDoubleClickTime(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(doubleClickMs + 200));
}

bool Walkthrough::WaitFor(const std::function<bool()>& seen, int ms)
{
    const auto until = WaitEnds(ms);
    while (!g_programEnded) {
        if (seen())
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

namespace
{
// Asked on the program's thread: no request counted by the client and nothing waiting to paint.
bool NothingPending()
{
    return (theApiClient == nullptr || theApiClient->QueuedCount() == 0) && !AnyPaintPending();
}
} // namespace

bool Walkthrough::ProgramIsDone() const
{
    // The client posts a reply before it stops counting the request: none counted after the
    // queue was handled twice over leaves no reply unhandled.
    if (!OnUi(NothingPending))
        return false;
    Settle();
    return OnUi(NothingPending);
}

bool Walkthrough::WaitUntilDone()
{
    return WaitUntilDoneBut(0);
}

bool Walkthrough::WaitUntilDoneBut(size_t open)
{
    // The client posts a reply before it stops counting the request: none counted, then the
    // queue handled twice over, and still none counted leaves nothing behind. A timer that runs
    // soon (a type-ahead's pause, a notice's close) may still send or change something: each
    // has ticked since the wait began.
    const uint64_t mark = OnUi([] { return platform::test::TimerMark(); });
    // On the walk's own clock the walk moves time, and the timers with it.
    const auto idle = [mark, open] {
        return (platform::test::ClockIsManual() || platform::test::TimersTickedSince(mark)) &&
               (theApiClient == nullptr || theApiClient->QueuedCount() <= open);
    };
    const auto until = WaitEnds(0);
    while (!g_programEnded) {
        if (OnUi(idle)) {
            Settle();
            if (OnUi(idle))
                return true;
        }
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

Spot Walkthrough::Expect(const std::string& text, HWND within)
{
    return ExpectShown(text, within, false);
}

Spot Walkthrough::ExpectShown(const std::string& text, HWND within, bool keepPanned)
{
    Trace("expect", text);
    std::vector<HWND> panned;
    Spot spot;
    // The program is done with the last input: no reply on its way, each timer that runs soon
    // ticked, and what it showed painted (a text not drawn yet is no reason to scroll a list,
    // which would close a drop-down about to show it).
    const uint64_t timers = OnUi([] { return platform::test::TimerMark(); });
    const auto idle = [timers] {
        return (platform::test::ClockIsManual() || platform::test::TimersTickedSince(timers)) &&
               NothingPending();
    };
    const auto until = WaitEnds(0);
    while (!g_programEnded) {
        // Whether the program was done before this look, not after it: a reply handled between
        // the look and the question (a look-up's drop-down opening) brought what the look
        // missed, and a sideways scroll then would close that drop-down.
        const bool settled = OnRealDisplay() && OnUi(idle);
        // A notice (a save's "保存信息成功!") shows for a second in a window of its own: the
        // windows' own faces are read first, which takes a moment where reading every control
        // of the main window may take longer than the notice stays.
        // A notice that came and went since the last input counts as shown: reading the
        // main window's controls below may take longer than the notice stays on a loaded machine.
        if (within == nullptr)
            spot = OnUi([text, since = m_closedMark] {
                HWND closed = nullptr;
                if (platform::test::ClosedWindowShowed(text, since, &closed))
                    return Spot{closed, RECT{}, text};
                for (HWND top : platform::test::TopLevelsTopFirst()) {
                    if (!IsWindowVisible(top) || GetWindow(top, GW_CHILD) != nullptr)
                        continue;
                    POINT origin{0, 0};
                    ClientToScreen(top, &origin);
                    for (const platform::test::DrawnText& t : platform::test::DrawnTexts(top)) {
                        if (t.text == text)
                            return Spot{top,
                                        RECT{t.box.left + origin.x, t.box.top + origin.y,
                                             t.box.right + origin.x, t.box.bottom + origin.y},
                                        t.text};
                    }
                }
                return Spot{};
            });
        if (!spot)
            spot = Find(text, within);
        if (spot || std::chrono::steady_clock::now() > until)
            break;
        // On a real display narrower than a list's row, a text no reply or timer is still to
        // bring may stand in a column out of sight: as a person does, the list is scrolled
        // sideways until it shows, and back once seen (left where it shows for a step that
        // clicks it).
        if (settled && PanFrontGrids(within, panned))
            continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!spot)
        Fail("\"" + text + "\" does not show");
    if (!spot || !keepPanned)
        for (HWND grid : panned)
            PanGrid(grid, true);
    return spot;
}

void Walkthrough::ExpectGone(const std::string& text, HWND within)
{
    if (!WaitUntil([&] { return true; }))
        return;
    const auto until = WaitEnds(0);
    while (!g_programEnded && Find(text, within)) {
        if (std::chrono::steady_clock::now() > until) {
            Fail("\"" + text + "\" stays");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

HWND Walkthrough::ExpectWindow(const std::string& caption)
{
    HWND window = nullptr;
    WaitUntil([&] {
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            if (TextOf(top) == caption)
                window = top;
        }
        return window != nullptr;
    });
    if (window == nullptr)
        Fail("no window \"" + caption + "\"");
    return window;
}

HWND Walkthrough::ExpectForm(const std::string& caption)
{
    const HWND form = ExpectWindow(caption);
    if (form != nullptr && !WaitUntilDone())
        Fail("\"" + caption + "\" is still loading its record");
    return form;
}

HWND Walkthrough::ExpectBox(const std::string& text)
{
    Trace("expect box", text);
    HWND box = nullptr;
    WaitUntil([&] {
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            for (const Spot& s : TextsOf(top)) {
                if (ClassOf(s.window) == "STATIC" && s.text.find(text) != std::string::npos)
                    box = top;
            }
            if (box != nullptr)
                return true;
        }
        return false;
    });
    if (box == nullptr)
        Fail("no message box says \"" + text + "\"");
    return box;
}

platform::test::ShownFileDialog Walkthrough::ExpectFileDialog()
{
    Trace("expect file dialog");
    platform::test::ShownFileDialog shown;
    WaitUntil([&] {
        shown = platform::test::FileDialogShown();
        return shown.open;
    });
    if (!shown.open)
        Fail("no file dialog shows");
    return shown;
}

void Walkthrough::AnswerFileDialog(const std::string& path)
{
    Trace("answer file dialog", path);
    // A picker just shown may still keep its button off while it reads its folder.
    if (!WaitUntil([path] { return platform::test::AnswerFileDialog(path); }))
        Fail("the file dialog does not take \"" + path + "\"");
    if (!WaitUntil([] { return !platform::test::FileDialogShown().open; }))
        Fail("the file dialog stays");
}

void Walkthrough::AnswerFileDialogOfRun(const std::string& path)
{
    Trace("answer file dialog of a run", path);
    if (!WaitUntil([path] { return platform::test::AnswerFileDialog(path); }))
        Fail("the file dialog does not take \"" + path + "\"");
    if (!WaitUntil([&path] {
            struct stat info {
            };
            return stat(path.c_str(), &info) == 0 && info.st_size > 0;
        }))
        Fail("nothing is written to \"" + path + "\"");
}

void Walkthrough::MarkCalls()
{
    m_callMark = m_service.Calls().size();
}

FakeCall Walkthrough::ExpectCall(const std::string& path)
{
    Trace("expect call", path);
    const auto until = WaitEnds(0);
    for (;;) {
        std::vector<FakeCall> calls = m_service.Calls();
        for (size_t i = calls.size(); i > m_callMark; --i) {
            if (calls[i - 1].path == path) {
                // A person goes on once the answer has shown, however slow the link: the next
                // step is taken after the program has handled it (a step that acts while the
                // answer is out holds it back on purpose, and then it is not waited for). Timers
                // are not waited for: a notice the answer brought still shows.
                (void)WaitFor([this] {
                    return m_service.HoldsAnswers() || m_service.Server().StalledCount() > 0 ||
                           ProgramIsDone();
                });
                return calls[i - 1];
            }
        }
        if (g_programEnded || std::chrono::steady_clock::now() > until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Fail("the stand-in received no request to " + path);
    return FakeCall{};
}

Spot Walkthrough::Need(const std::string& text, HWND within)
{
    // The text is to be clicked: a list scrolled sideways to show it stays so.
    return ExpectShown(text, within, true);
}

void Walkthrough::MarkClosedWindows()
{
    m_closedMark = OnUi([] { return platform::test::ClosedWindowsCount(); });
}

void Walkthrough::Activate(POINT screen)
{
    // A click on a window that is not active first activates it, as the window manager does
    // (offscreen the platform layer hands the activation on when the active window goes).
    // An open drop-down list takes the click wherever it falls, over its dialog or past it: the
    // window under it is not activated (that would close the list under the click).
    if (OnUi([] { return platform::test::PopupOpen(); }))
        return;
    HWND top = OnUi([screen] { return platform::test::TopLevelAt(screen); });
    // A notice that takes no activation and holds no controls ("保存信息成功!", the wait for a reply)
    // covers what the click aims at: a person waits until it has gone. A drop-down takes the click.
    const auto isNotice = [](HWND window) {
        return window != nullptr && (GetWindowLong(window, GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0 &&
               GetWindow(window, GW_CHILD) == nullptr;
    };
    if (OnUi([&isNotice, top] { return isNotice(top); })) {
        Trace("wait for the notice to go");
        if (!WaitUntil([&isNotice, screen] { return !isNotice(platform::test::TopLevelAt(screen)); }))
            Fail("a notice stays over the point to click");
        top = OnUi([screen] { return platform::test::TopLevelAt(screen); });
    }
    // While a notice shows, the window it keeps from input takes no click, wherever the notice
    // stands: a person waits until it has gone.
    const auto noticeShows = [&isNotice] {
        for (HWND window : platform::test::TopLevelsTopFirst())
            if (IsWindowVisible(window) && isNotice(window))
                return true;
        return false;
    };
    if (top != nullptr && OnUi([&noticeShows, top] { return !IsWindowEnabled(top) && noticeShows(); })) {
        Trace("wait for the notice to go");
        if (!WaitUntil([&noticeShows] { return !noticeShows(); }))
            Fail("a notice stays on the screen");
    }
    if (top == nullptr || OnUi([top] {
            return GetActiveWindow() == top || (GetWindowLong(top, GWL_EXSTYLE) & WS_EX_NOACTIVATE) != 0;
        }))
        return;
    Trace("activate");
    OnUi([top] { return SetForegroundWindow(top); });
    if (!WaitUntil([top] { return GetActiveWindow() == top || !IsWindow(top); }, 1000))
        Trace("activation ran out");
}

void Walkthrough::AwaitKeyWindow()
{
    // Keys go to the active window. Offscreen a window is active as it shows; under a window
    // manager a dialog just shown is activated a moment later, and a key pressed before that (a
    // drop-down opened with the down arrow) is undone by the activation: as a person does, wait
    // until the window in front is the active one. Offscreen there is nothing to wait for (a
    // window in front that never takes the focus would only hold each key).
    if (!OnRealDisplay())
        return;
    const auto frontActive = [] {
        const HWND top = FrontWindow();
        return top == nullptr || GetActiveWindow() == top;
    };
    if (OnUi(frontActive))
        return;
    Trace("wait for the window in front to be active");
    if (!WaitUntil(frontActive, 1000))
        Trace("activation ran out");
}

bool Walkthrough::OnRealDisplay()
{
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    return qpa == nullptr || std::string_view(qpa).rfind("offscreen", 0) != 0;
}

int Walkthrough::GridPan(HWND grid) const
{
    return OnUi([grid] {
        const std::optional<SideBar> bar = SideBarOf(grid);
        return bar ? bar->pos : -1;
    });
}

bool Walkthrough::PanGrid(HWND grid, bool backToTheLeftEnd)
{
    const std::optional<SideBar> bar = OnUi([grid] { return SideBarOf(grid); });
    if (!bar || (backToTheLeftEnd && bar->pos == 0))
        return false;
    const POINT from{(bar->thumb.left + bar->thumb.right) / 2, (bar->thumb.top + bar->thumb.bottom) / 2};
    // Less than the thumb's length: a column cut at the right edge comes whole into the next page.
    const bool back = backToTheLeftEnd || bar->pos >= bar->maxPos;
    // Back: to the bar's left end, on the bar (a point off the screen would take no move).
    const POINT to{back ? bar->track.left + 1
                        : from.x + std::max(3 * (bar->thumb.right - bar->thumb.left) / 4, 4),
                   from.y};
    Trace(back ? "pan the grid back to its left end" : "pan the grid right");
    Drag(from, to);
    // The grid moves its columns once the bar's position is handled.
    Settle();
    return GridPan(grid) != bar->pos;
}

void Walkthrough::PanGridBackTo(HWND grid, int pan)
{
    // The left end, then a page at a time until the grid stands where it stood (a walk that
    // dragged it to the right end finds it there again).
    PanGrid(grid, true);
    for (int page = 0; page < 40 && GridPan(grid) < pan; ++page)
        if (!PanGrid(grid) || GridPan(grid) == 0)
            break;
}

bool Walkthrough::PanFrontGrids(HWND within, std::vector<HWND>& panned)
{
    if (!OnRealDisplay())
        return false;
    const std::vector<HWND> grids = OnUi([within] {
        const HWND top = within != nullptr ? GetAncestor(within, GA_ROOT) : FrontWindow();
        std::vector<HWND> sideways;
        if (top == nullptr || !IsWindowEnabled(top))
            return sideways;
        for (HWND grid : GridsOf(top))
            if (SideBarOf(grid))
                sideways.push_back(grid);
        return sideways;
    });
    bool moved = false;
    for (HWND grid : grids) {
        if (!PanGrid(grid))
            continue;
        moved = true;
        if (std::find(panned.begin(), panned.end(), grid) == panned.end())
            panned.push_back(grid);
    }
    return moved;
}

void Walkthrough::ClickAt(POINT screen, platform::test::MouseButton button)
{
    MarkClosedWindows();
    Activate(screen);
    PostToThisWalk([screen, button] { platform::test::ScreenClick(screen, button); });
    Settle();
}

void Walkthrough::ClickWithoutWaiting(const std::string& text, HWND within)
{
    Trace("click without waiting", text);
    if (Spot spot = Need(text, within)) {
        const POINT screen = spot.Centre();
        PostToThisWalk([screen] { platform::test::ScreenClick(screen, platform::test::MouseButton::Left); });
        Settle();
    }
}

void Walkthrough::DoubleClickAt(POINT screen)
{
    MarkClosedWindows();
    Activate(screen);
    PostToThisWalk([screen] { platform::test::ScreenDoubleClick(screen); });
    Settle();
}

void Walkthrough::Wheel(POINT screen, int delta)
{
    PostToThisWalk([screen, delta] { platform::test::ScreenWheel(screen, delta); });
    Settle();
}

bool Walkthrough::InSight(const Spot& spot) const
{
    // A text counts once the whole of it is on the screen, where a click can reach it: under a
    // window manager the window may reach past the screen's foot, and a text drawn there is in
    // the window but out of sight. A list's last row drawn in part under its scroll bar is out
    // of reach as well: a click there moves the bar.
    if (!spot)
        return false;
    const POINT centre = spot.Centre();
    return OnUi([&spot, centre] {
        const HWND at = platform::test::WindowAt(centre);
        return spot.box.bottom <= GetSystemMetrics(SM_CYSCREEN) &&
               platform::test::TopLevelAt(centre) != nullptr &&
               (at == spot.window || dynamic_cast<CMyScrollBar*>(CWnd::FromHandlePermanent(at)) == nullptr);
    });
}

Spot Walkthrough::ScrollTo(const std::string& text, POINT over, int notches, HWND within)
{
    Trace("scroll to", text);
    // What is scrolled over may still be on its way: the turns are counted once it came.
    if (!WaitUntilDone()) {
        Fail("the program was still busy before scrolling to \"" + text + "\"");
        return Spot{};
    }
    // Down first, then back up: the text may lie above what shows.
    for (int delta : {-120, 120}) {
        for (int turn = 0; turn <= notches && !g_programEnded; ++turn) {
            Spot spot = Find(text, within);
            if (InSight(spot))
                return spot;
            // The wheel's scroll is drawn before the settle after it ends.
            Wheel(over, delta);
        }
    }
    Fail("\"" + text + "\" does not show after scrolling");
    return Spot{};
}

void Walkthrough::Click(const std::string& text, HWND within)
{
    Trace("click", text);
    if (Spot spot = Need(text, within))
        ClickAt(spot.Centre());
}

void Walkthrough::DoubleClick(const std::string& text, HWND within)
{
    Trace("double click", text);
    if (Spot spot = Need(text, within))
        DoubleClickAt(spot.Centre());
}

void Walkthrough::RightClick(const std::string& text, HWND within)
{
    Trace("right click", text);
    if (Spot spot = Need(text, within))
        ClickAt(spot.Centre(), platform::test::MouseButton::Right);
}

void Walkthrough::Key(UINT vk, UINT modifiers)
{
    MarkClosedWindows();
    AwaitKeyWindow();
    Trace("key", std::to_string(vk));
    PostToThisWalk([vk, modifiers] { platform::test::ScreenKey(vk, modifiers); });
    Settle();
}

void Walkthrough::Type(const std::string& text)
{
    MarkClosedWindows();
    AwaitKeyWindow();
    PostToThisWalk([text] { platform::test::TypeText(text.c_str()); });
    Settle();
}

void Walkthrough::TypeInto(const std::string& caption, const std::string& text, HWND within)
{
    Spot label = Need(caption, within);
    if (!label)
        return;
    // The nearest edit box right of the caption on its line, else the nearest under it.
    HWND edit = OnUi([label] {
        HWND top = GetAncestor(label.window, GA_ROOT);
        HWND best = nullptr;
        long bestDistance = 0;
        std::vector<HWND> stack{top};
        while (!stack.empty()) {
            HWND w = stack.back();
            stack.pop_back();
            for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
            if (ClassOf(w) != "EDIT" || !IsWindowVisible(w))
                continue;
            RECT r = ScreenRect(w);
            const int midY = (label.box.top + label.box.bottom) / 2;
            const bool sameLine = r.top <= midY && midY < r.bottom && r.left >= label.box.left;
            const bool below = r.top >= label.box.top && r.left <= label.box.right;
            if (!sameLine && !below)
                continue;
            long distance = (r.left - label.box.right) * (r.left - label.box.right) +
                            (r.top - label.box.top) * (r.top - label.box.top) * (sameLine ? 1 : 4);
            if (best == nullptr || distance < bestDistance) {
                best = w;
                bestDistance = distance;
            }
        }
        return best;
    });
    if (edit == nullptr) {
        Fail("no edit box beside \"" + caption + "\"");
        return;
    }
    TypeIntoBox(Spot{edit, OnUi([edit] { return ScreenRect(edit); }), std::string()}, text);
}

void Walkthrough::ChooseFromDropDown(HWND top, const std::string& caption, const std::string& entry)
{
    Trace("choose", entry);
    const Spot label = Expect(caption, top);
    ChooseFromListOpenedBy(top, label, entry, [this, &label] {
        ClickAt(POINT{label.box.right + 30, label.Centre().y});
        Key(VK_DOWN);
    });
}

void Walkthrough::ChooseFromDropDownAt(HWND top, const std::string& caption, POINT arrow,
                                       const std::string& entry)
{
    Trace("choose", entry);
    const Spot label = Expect(caption, top);
    ChooseFromListOpenedBy(top, label, entry, [this, arrow] { ClickAt(arrow); });
}

void Walkthrough::ChooseFromDropDownBox(HWND top, const Spot& box, const std::string& entry)
{
    Trace("choose", entry);
    ChooseFromListOpenedBy(top, box, entry, [this, &box] {
        ClickAt(box.Centre());
        Key(VK_DOWN);
    });
}

Spot Walkthrough::ScrollListTo(HWND top, const std::string& entry)
{
    // The list is the first window over the dialog; the same text on a window further down (a
    // column head of the page under the dialog) is not an entry.
    HWND listRoot = nullptr;
    const auto inList = [&](bool any) {
        for (const Spot& spot : Texts())
            if (spot.window != nullptr && Root(spot.window) != top &&
                (listRoot == nullptr || Root(spot.window) == listRoot) &&
                (any || spot.text.rfind(entry, 0) == 0))
                return spot;
        return Spot{};
    };
    const Spot list = inList(true);
    if (!list)
        return Spot{};
    listRoot = Root(list.window);
    // Down first, then back up: the list may open at a choice below the entry.
    for (int delta : {-120, 120})
        for (int turn = 0; turn < 20 && !g_programEnded; ++turn) {
            Wheel(list.Centre(), delta);
            if (const Spot shown = inList(false); InSight(shown))
                return shown;
        }
    return Spot{};
}

void Walkthrough::ChooseFromListOpenedBy(HWND top, const Spot& label, const std::string& entry,
                                         const std::function<void()>& open)
{
    const std::string& caption = label.text;
    // The box shows the entry on the caption's line once the choice took.
    const auto chosen = [&] {
        for (const Spot& spot : Texts())
            if (spot.window != nullptr && Root(spot.window) == top && spot.text.rfind(entry, 0) == 0 &&
                spot.box.left >= label.box.left && std::abs(spot.Centre().y - label.Centre().y) <= 6)
                return true;
        return false;
    };
    // A list opened before its entries came lists none, and under a window manager a list opened
    // as the dialog is being activated closes again under the click: as a user would, open it
    // again. Escape only while a list stands over the dialog: with no list open it would close
    // the dialog itself.
    for (int opened = 0; opened < 15; ++opened) {
        if (opened > 0) {
            const std::vector<Spot> shown = Texts();
            if (!shown.empty() && shown.front().window != nullptr && Root(shown.front().window) != top)
                Key(VK_ESCAPE);
        }
        open();
        Spot found;
        // Only a window over the dialog is its list: the same text further down the screen is a
        // row of the page under the dialog. Under a window manager a list just shown reads for a
        // moment as standing at the screen's corner, before the window system has placed it; a
        // click aimed there would fall on the window under it (the main window's 首页 tab), so
        // the entry counts once the window system shows the list where the entry is.
        (void)WaitUntil(
            [&] {
                for (const Spot& spot : Texts()) {
                    if (spot.window == nullptr)
                        continue;
                    if (Root(spot.window) == top)
                        return false;
                    if (spot.text.rfind(entry, 0) == 0) {
                        if (platform::test::ShownTopLevelAt(spot.Centre()) != Root(spot.window))
                            return false;
                        found = spot;
                        return true;
                    }
                }
                return false;
            },
            4000);
        // A long list shows its first entries: as a user does, turn the wheel over it until the
        // entry comes into sight.
        if (!found)
            found = ScrollListTo(top, entry);
        if (!found)
            continue;
        ClickAt(found.Centre());
        // A choice shows at once; one the closing list lost is tried again soon.
        if (WaitFor(chosen, 2000))
            return;
    }
    ADD_FAILURE() << "no entry " << platform::GbkToUtf8String(entry) << " taken under "
                  << platform::GbkToUtf8String(caption);
}

void Walkthrough::ChooseMenuItem(const std::string& text)
{
    std::optional<platform::test::MenuItemSpot> item;
    WaitUntil([&] {
        for (const auto& i : platform::test::OpenMenuItems()) {
            if (i.text == text)
                item = i;
        }
        return item.has_value();
    });
    if (!item) {
        std::string items;
        for (const auto& i : OnUi([] { return platform::test::OpenMenuItems(); }))
            items += "[" + i.text + "]";
        Fail("the open menu has no item \"" + text + "\"; it holds " + items);
        return;
    }
    ClickAt(POINT{(item->box.left + item->box.right) / 2, (item->box.top + item->box.bottom) / 2});
}

std::vector<platform::test::MenuItemSpot> Walkthrough::MenuItems()
{
    std::vector<platform::test::MenuItemSpot> items;
    WaitUntil([&] {
        items = platform::test::OpenMenuItems();
        return !items.empty();
    });
    if (items.empty())
        Fail("no menu is open");
    return items;
}

std::vector<Spot> Walkthrough::EditBoxes(HWND top) const
{
    std::vector<Spot> boxes = OnUi([top] {
        std::vector<Spot> found;
        std::vector<HWND> stack{top};
        while (!stack.empty()) {
            HWND w = stack.back();
            stack.pop_back();
            if (!IsWindowVisible(w))
                continue;
            for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
            if (ClassOf(w) == "EDIT" || ClassOf(w) == "COMBOBOX")
                found.push_back(Spot{w, ScreenRect(w), TextOf(w)});
        }
        return found;
    });
    std::stable_sort(boxes.begin(), boxes.end(), ReadingOrder);
    return boxes;
}

std::vector<Spot> Walkthrough::ExpectEditBoxes(HWND top, size_t count)
{
    std::vector<Spot> boxes;
    const auto until = WaitEnds(0);
    while (!g_programEnded) {
        HWND window = top;
        if (window == nullptr) {
            window = OnUi([] {
                std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
                return tops.empty() ? HWND{} : tops.front();
            });
        }
        boxes = window != nullptr ? EditBoxes(window) : std::vector<Spot>();
        if (boxes.size() >= count || std::chrono::steady_clock::now() > until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (boxes.size() < count)
        Fail("fewer than " + std::to_string(count) + " edit boxes show");
    return boxes;
}

void Walkthrough::TypeIntoAndCloseNames(const std::string& caption, const std::string& text, HWND within)
{
    TypeInto(caption, text, within);
    if (!WaitUntilDone())
        Fail("the program is still busy with what was typed into " + caption);
    Click(caption, within);
}

void Walkthrough::TypeIntoBox(const Spot& box, const std::string& text)
{
    // A person looks where the box is now and types once the caret is in it: a window still
    // being laid out moves its boxes after they were found, and a box made editable by a
    // command just given takes typing only once that command has been carried out. So the
    // typing is repeated while the box does not change.
    const auto until = WaitEnds(0);
    while (!g_programEnded) {
        const RECT now = OnUi([&box] { return ScreenRect(box.window); });
        ClickAt(POINT{(now.left + now.right) / 2, (now.top + now.bottom) / 2});
        const bool focused = OnUi([&box] {
            HWND focus = GetFocus();
            return focus == box.window || (focus != nullptr && IsChild(box.window, focus));
        });
        const bool late = std::chrono::steady_clock::now() > until;
        if (focused || late) {
            const auto topmost = [] {
                std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
                return tops.empty() ? HWND{} : tops.front();
            };
            const std::string before = OnUi([&box] { return TextOf(box.window); });
            const HWND topBefore = OnUi(topmost);
            // Whatever the box held is replaced, as a person selects it all before typing.
            Key('A', MK_CONTROL);
            Key(VK_DELETE);
            Type(text);
            // A box that formats or completes what it is given changed all the same, and one
            // that refuses it answers in a window of its own; one that still holds what it held
            // with nothing new on top did not take the typing yet.
            const std::string after = OnUi([&box] { return TextOf(box.window); });
            if (late || after == text || after != before || OnUi(topmost) != topBefore)
                return;
            // A box that is still read-only once the program is done with the input refuses the
            // typing, as a person sees at once: typing again would change nothing.
            const auto readOnly = [&box] {
                return IsWindowEnabled(box.window) == FALSE ||
                       (static_cast<DWORD>(GetWindowLong(box.window, GWL_STYLE)) & ES_READONLY) != 0;
            };
            if (OnUi(readOnly) && WaitUntilDone() && OnUi(readOnly)) {
                Trace("the box refuses typing");
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Walkthrough::TypeLogIn(const std::vector<Spot>& boxes, const std::string& user,
                            const std::string& password)
{
    if (boxes.size() < 2) {
        Fail("the login window shows no user and password boxes");
        return;
    }
    // On a loaded machine a focus change that arrives late can send the password into the user
    // box; a person looks at both boxes before pressing Enter, and types again what is wrong.
    const auto holds = [this, &boxes](size_t box, const std::string& text) {
        return OnUi([&boxes, box] { return TextOf(boxes[box].window); }) == text;
    };
    for (int tries = 0; tries < 3; ++tries) {
        if (!holds(0, user))
            TypeIntoBox(boxes[0], user);
        if (!holds(1, password))
            TypeIntoBox(boxes[1], password);
        Settle();
        if (holds(0, user) && holds(1, password))
            break;
    }
}

void Walkthrough::LogIn(const std::string& user, const std::string& password)
{
    Trace("log in", user);
    // The login window's captions are part of its picture: its two boxes, top to bottom.
    // A start-up on a loaded display may take as long as any step.
    std::vector<Spot> boxes;
    const auto until = WaitEnds(0);
    while (boxes.size() < 2 && !g_programEnded && std::chrono::steady_clock::now() < until) {
        HWND top = OnUi([] {
            std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
            return tops.empty() ? HWND{} : tops.front();
        });
        boxes = top == nullptr ? std::vector<Spot>() : EditBoxes(top);
        if (boxes.size() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (boxes.size() < 2) {
        Fail("the login window shows no user and password boxes");
        return;
    }
    TypeLogIn(boxes, user, password);
    Key(VK_RETURN);
    // The home page's tab once the start-up synchronisation is done; a customer's own login has
    // no home page and opens on its menu's tab.
    const std::string home =
        StoredAccountField(Service().RecordStore(), user, "account_type") == "custom" ? "三" : "首页";
    // Where the start-up has much to send (the offline waybills go up before the home page
    // shows) it may take longer than a step on a slow link: a person waits on while the program
    // is seen at work, and the step fails once it sends nothing more.
    size_t sent = m_service.Calls().size();
    while (!WaitFor([&] { return static_cast<bool>(Find(home)); })) {
        const size_t now = m_service.Calls().size();
        if (now == sent || g_programEnded)
            break;
        sent = now;
    }
    Expect(home);
    // The name histories and regions the start-up asks for load behind the home page: the first
    // step comes once they are in, so that a request of the start-up is not taken for one of the
    // step (both may ask for the same path). Answers held back on purpose are not waited for.
    if (!m_service.HoldsAnswers())
        (void)WaitUntilDone();
}

void Walkthrough::OpenTile(const std::string& caption)
{
    Trace("open tile", caption);
    // On a screen shorter than the menu the tile may lie below the window's foot: as a person
    // does, the wheel over the menu brings it up and a few notches more bring it clear.
    const Spot heading = OpenMenuAtItsFirstHeading(*this);
    if (heading && !InSight(Find(caption))) {
        if (!ScrollTo(caption, heading.Centre(), 200))
            return;
        for (int notch = 0; notch < 3; ++notch)
            Wheel(heading.Centre(), -120);
    }
    Click(caption);
    Settle();
}

HWND Walkthrough::Grid(const std::string& near)
{
    return Grid(near, nullptr);
}

HWND Walkthrough::Grid(const std::string& near, HWND within)
{
    // A list named by a text it holds is looked for until it shows it: its rows come with a reply.
    // One the reply brought may show the text in a column out of sight.
    const auto replied = [] { return theApiClient == nullptr || theApiClient->QueuedCount() == 0; };
    std::vector<HWND> panned;
    HWND grid = nullptr;
    const auto until = WaitEnds(0);
    for (;;) {
        // Asked before the look, as in ExpectShown.
        const bool settled = OnRealDisplay() && OnUi(replied);
        grid = GridNow(near, within);
        // A dialog over a page may list what the page lists (the receipts a hand-over sheet
        // takes): while the dialog's own rows are still on their way, the text shows only on the
        // page under it, whose grid a person cannot reach. That grid counts once the program is
        // done, and a look then finds the dialog's rows first.
        if (grid != nullptr && within == nullptr && !near.empty() &&
            OnUi([grid] { return GetAncestor(grid, GA_ROOT) != FrontWindow(); }) &&
            std::chrono::steady_clock::now() <= until) {
            if (!ProgramIsDone()) {
                (void)WaitUntil(NothingPending);
                continue;
            }
            grid = GridNow(near, within);
        }
        if (grid != nullptr || near.empty() || g_programEnded || std::chrono::steady_clock::now() > until)
            break;
        if (settled && PanFrontGrids(within, panned))
            continue;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (HWND moved : panned)
        PanGrid(moved, true);
    return grid;
}

HWND Walkthrough::GridNow(const std::string& near, HWND within) const
{
    return OnUi([near, within] {
        for (HWND top : platform::test::TopLevelsTopFirst()) {
            if (within != nullptr && top != within)
                continue;
            HWND best = nullptr;
            long bestArea = 0;
            std::vector<HWND> stack{top};
            while (!stack.empty()) {
                HWND w = stack.back();
                stack.pop_back();
                if (!IsWindowVisible(w))
                    continue;
                for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                    stack.push_back(c);
                if (!IsGrid(w))
                    continue;
                if (!near.empty()) {
                    const auto texts = platform::test::DrawnTexts(w);
                    if (std::none_of(texts.begin(), texts.end(),
                                     [&](const platform::test::DrawnText& t) { return t.text == near; }))
                        continue;
                }
                RECT r = ScreenRect(w);
                long area = static_cast<long>(r.right - r.left) * (r.bottom - r.top);
                if (area > bestArea) {
                    best = w;
                    bestArea = area;
                }
            }
            if (best != nullptr)
                return best;
        }
        return HWND{};
    });
}

const GridRow& DrawnRows::operator[](size_t row) const
{
    if (row < size())
        return std::vector<GridRow>::operator[](row);
    ADD_FAILURE() << "row " << row + 1 << " is not drawn: the grid shows " << size() << " rows";
    static const GridRow blank{0, {Spot{}}};
    return blank;
}

GridRow& DrawnRows::operator[](size_t row)
{
    if (row < size())
        return std::vector<GridRow>::operator[](row);
    ADD_FAILURE() << "row " << row + 1 << " is not drawn: the grid shows " << size() << " rows";
    thread_local GridRow blank;
    blank = GridRow{0, {Spot{}}};
    return blank;
}

DrawnRows Walkthrough::Rows(HWND grid) const
{
    int headerBottom = 0;
    std::vector<GridRow> rows = OnUi([grid, &headerBottom] {
        std::vector<GridRow> lines;
        POINT origin{0, 0};
        ClientToScreen(grid, &origin);
        if (const auto* list = dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(grid)))
            headerBottom = origin.y + list->GetHeaderHeight();
        std::vector<Spot> spots;
        for (const platform::test::DrawnText& t : platform::test::DrawnTexts(grid)) {
            // The sign a waiting list draws over its face is no row of it.
            if (t.text == kQueryingWords)
                continue;
            spots.push_back(Spot{grid,
                                 RECT{t.box.left + origin.x, t.box.top + origin.y, t.box.right + origin.x,
                                      t.box.bottom + origin.y},
                                 t.text});
        }
        std::stable_sort(spots.begin(), spots.end(), ReadingOrder);
        for (const Spot& s : spots) {
            if (lines.empty() || lines.back().top != s.box.top)
                lines.push_back(GridRow{s.box.top, {}});
            lines.back().cells.push_back(s);
        }
        return lines;
    });
    // The first line is the header; a header with a band over some columns (记账金额 over 收入 and
    // 支出) draws its other captions on a second line, within the header's height.
    if (!rows.empty())
        rows.erase(rows.begin());
    while (!rows.empty() && rows.front().top < headerBottom)
        rows.erase(rows.begin());
    return rows;
}

std::vector<std::string> Walkthrough::Header(HWND grid) const
{
    std::vector<std::string> header;
    std::vector<GridRow> lines = OnUi([grid] {
        std::vector<GridRow> one;
        std::vector<platform::test::DrawnText> texts = platform::test::DrawnTexts(grid);
        int top = INT32_MAX;
        for (const auto& t : texts)
            top = std::min(top, static_cast<int>(t.box.top));
        GridRow row{top, {}};
        for (const auto& t : texts) {
            if (t.box.top == top)
                row.cells.push_back(Spot{grid, t.box, t.text});
        }
        std::stable_sort(row.cells.begin(), row.cells.end(), ReadingOrder);
        one.push_back(row);
        return one;
    });
    if (!lines.empty()) {
        for (const Spot& s : lines[0].cells)
            header.push_back(s.text);
    }
    return header;
}

DrawnRows Walkthrough::ExpectRows(HWND grid, size_t count)
{
    // How many of the first `count` rows the grid's height shows, once it holds that many (a
    // short screen shows fewer than a tall one); none while it holds fewer.
    const auto roomFor = [grid, count] {
        const auto* list = dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(grid));
        if (list == nullptr || list->GetItemCount() < static_cast<int>(count))
            return std::optional<size_t>();
        size_t inSight = 0;
        for (int pos = 0; pos < static_cast<int>(count); ++pos)
            inSight += list->IsItemVisible(pos) ? 1 : 0;
        return std::optional<size_t>(inSight);
    };
    std::vector<GridRow> rows;
    std::optional<size_t> room;
    const auto until = WaitEnds(0);
    while (!g_programEnded) {
        rows = Rows(grid);
        if (rows.size() >= count)
            return rows;
        room = OnUi(roomFor);
        if ((room && *room > 0 && rows.size() >= *room) || std::chrono::steady_clock::now() > until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!room || *room == 0 || rows.size() < *room)
        Fail("the grid shows " + std::to_string(rows.size()) + " rows, not " + std::to_string(count));
    return rows;
}

RECT Walkthrough::TickBox(HWND grid, size_t row) const
{
    std::vector<GridRow> rows = Rows(grid);
    if (row >= rows.size() || rows[row].cells.empty()) {
        Fail("the grid has no row " + std::to_string(row));
        return RECT{};
    }
    // The tick box stands in the first column, left of the row's first text; that text may stand
    // far right of it, so the box is looked for by its frame in the row's band.
    RECT area = OnUi([grid] { return ScreenRect(grid); });
    const Spot& first = rows[row].cells.front();
    const int y = (first.box.top + first.box.bottom) / 2;
    const platform::test::Snapshot shot = Render(Root(grid));
    const RECT top = OnUi([grid] { return ScreenRect(GetAncestor(grid, GA_ROOT)); });
    const RECT band{std::max(area.left, top.left) - top.left, std::max(area.top, y - kTickFrame) - top.top,
                    first.box.left - top.left, std::min(area.bottom, y + kTickFrame) - top.top};
    if (const std::optional<RECT> frame = FindTickFrame(shot, band))
        return RECT{frame->left + top.left, frame->top + top.top, frame->right + top.left,
                    frame->bottom + top.top};
    // No frame drawn: halfway to the first text, where the box stands on most lists. A first text
    // (a row number) that starts at the grid's edge leaves no room for a box: a click on it picks
    // the row, as on any list without boxes.
    const int x = first.box.left - area.left < 2 * kTickFrame ? (first.box.left + first.box.right) / 2
                                                              : (area.left + first.box.left) / 2 - 2;
    return RECT{x - 5, y - 5, x + 5, y + 5};
}

void Walkthrough::TickRow(HWND grid, size_t row)
{
    RECT box = TickBox(grid, row);
    if (box.right > box.left)
        ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

void Walkthrough::TickAll(HWND grid)
{
    // The header's tick box stands left of the first header text.
    RECT area = OnUi([grid] { return ScreenRect(grid); });
    std::vector<GridRow> lines = OnUi([grid] {
        std::vector<GridRow> one(1);
        POINT origin{0, 0};
        ClientToScreen(grid, &origin);
        for (const auto& t : platform::test::DrawnTexts(grid)) {
            RECT box{t.box.left + origin.x, t.box.top + origin.y, t.box.right + origin.x,
                     t.box.bottom + origin.y};
            if (one[0].cells.empty() || ReadingOrder(Spot{grid, box, t.text}, one[0].cells[0]))
                one[0].cells.assign(1, Spot{grid, box, t.text});
        }
        return one;
    });
    if (lines.empty() || lines[0].cells.empty()) {
        Fail("the grid shows no header");
        return;
    }
    const Spot& first = lines[0].cells[0];
    ClickAt(POINT{(area.left + first.box.left) / 2, (first.box.top + first.box.bottom) / 2});
}

bool Walkthrough::RowTicked(HWND grid, size_t row) const
{
    RECT box = TickBox(grid, row);
    platform::test::Snapshot shot = Render(Root(grid));
    RECT top = OnUi([grid] { return ScreenRect(GetAncestor(grid, GA_ROOT)); });
    // A tick draws strokes inside the frame; an empty box is its paper there, highlighted or not.
    const COLORREF paper = shot.Pixel(box.left + 1 - top.left, box.top + 1 - top.top);
    int strokes = 0;
    for (int y = box.top + 2; y < box.bottom - 2; ++y)
        for (int x = box.left + 2; x < box.right - 2; ++x)
            strokes += Differs(shot.Pixel(x - top.left, y - top.top), paper) ? 1 : 0;
    return strokes > 4;
}

void Walkthrough::ExpectTicked(HWND grid, size_t row, bool ticked)
{
    const auto until = WaitEnds(0);
    while (!g_programEnded && RowTicked(grid, row) != ticked) {
        if (std::chrono::steady_clock::now() > until) {
            Fail("row " + std::to_string(row) + (ticked ? " shows no tick" : " stays ticked"));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

Spot Walkthrough::ExpectCell(HWND grid, const std::string& text)
{
    Trace("expect cell", text);
    Spot found;
    const auto showing = [&](const std::vector<GridRow>& rows) {
        for (const GridRow& row : rows)
            for (const Spot& cell : row.cells)
                if (cell.text == text) {
                    found = cell;
                    return true;
                }
        return false;
    };
    // The grid stays where the cell shows: the next step clicks it.
    if (!SeekInRows(grid, showing, true))
        Fail("no cell of the grid shows \"" + text + "\"");
    return found;
}

bool Walkthrough::SeekInRows(HWND grid, const std::function<bool(const std::vector<GridRow>&)>& seen,
                             bool keepPanned)
{
    const int startPan = GridPan(grid);
    const bool mayPan = OnRealDisplay() && startPan >= 0;
    bool panned = false;
    bool found = false;
    const auto until = WaitEnds(0);
    for (;;) {
        // A text a reply on its way may still bring is waited for where the grid stands; asked
        // before the look, as in ExpectShown.
        const bool settled =
            mayPan && OnUi([] { return theApiClient == nullptr || theApiClient->QueuedCount() == 0; });
        found = seen(Rows(grid));
        if (found || g_programEnded || std::chrono::steady_clock::now() > until)
            break;
        if (settled && PanGrid(grid))
            panned = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (panned && !(found && keepPanned))
        PanGridBackTo(grid, startPan);
    return found;
}

size_t Walkthrough::RowShowing(HWND grid, const std::string& text)
{
    size_t found = 0;
    const bool seen = SeekInRows(grid, [&](const std::vector<GridRow>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Has(text)) {
                found = i;
                return true;
            }
        return false;
    });
    if (!seen)
        Fail("no row shows \"" + text + "\"");
    return found;
}

void Walkthrough::ExpectInRow(HWND grid, size_t row, const std::string& text)
{
    // On a real display narrower than the row, its text may stand in a column out of sight: as
    // a person does, the grid is scrolled sideways until it shows, then back to where it stood.
    if (!SeekInRows(
            grid, [&](const std::vector<GridRow>& rows) { return row < rows.size() && rows[row].Has(text); }))
        Fail("row " + std::to_string(row) + " does not show \"" + text + "\"");
}

Spot Walkthrough::CellOf(HWND grid, const std::string& rowText, const std::string& caption)
{
    Trace("cell", rowText + " / " + caption);
    const size_t index = RowShowing(grid, rowText);
    const std::vector<GridRow> rows = Rows(grid);
    if (index >= rows.size())
        return Spot{};
    // The row's height, read where the grid stands: a sideways scroll keeps it.
    const int rowTop = rows[index].top;
    Spot cell;
    // The column's caption shows, and the cell's both ends lie on the grid or on an editor it
    // opened there (not under its scroll bar, a window over it or past the screen's edge).
    const auto onGrid = [grid](POINT p) {
        const HWND at = platform::test::WindowAt(p);
        return at == grid || (at != nullptr && IsChild(grid, at) &&
                              dynamic_cast<CMyScrollBar*>(CWnd::FromHandlePermanent(at)) == nullptr);
    };
    const auto columnShows = [&] {
        const Spot head = Find(caption, grid);
        if (!head)
            return false;
        const int y = rowTop + (head.box.bottom - head.box.top) / 2;
        const POINT ends[] = {{head.box.left, y}, {head.box.right - 1, y}};
        if (!OnUi([&onGrid, ends] { return std::all_of(std::begin(ends), std::end(ends), onGrid); }))
            return false;
        cell = Spot{grid, RECT{head.box.left, rowTop, head.box.right, 2 * y - rowTop}, caption};
        return true;
    };
    // On a real display a page at a time to the right end, then from the left end again
    // (PanGrid goes back there); the grid stays where the column shows.
    const bool shown = WaitFor([&] {
        if (columnShows())
            return true;
        if (OnRealDisplay())
            (void)PanGrid(grid);
        return false;
    });
    if (!shown && !g_programEnded)
        Fail("the column \"" + caption + "\" does not show beside \"" + rowText + "\"");
    return shown ? cell : Spot{};
}

std::string Walkthrough::TextUnder(HWND grid, const std::string& rowText, const std::string& caption)
{
    const int startPan = GridPan(grid);
    const Spot cell = CellOf(grid, rowText, caption);
    std::string text;
    if (cell)
        for (const GridRow& row : Rows(grid))
            if (row.top == cell.box.top)
                for (const Spot& shown : row.cells)
                    if ((shown.box.left + shown.box.right) / 2 >= cell.box.left &&
                        (shown.box.left + shown.box.right) / 2 < cell.box.right)
                        text = shown.text;
    if (OnRealDisplay() && startPan >= 0 && GridPan(grid) != startPan)
        PanGridBackTo(grid, startPan);
    return text;
}

void Walkthrough::TypeInCell(HWND grid, const std::string& rowText, const std::string& caption,
                             const std::string& text)
{
    Trace("type in cell", text);
    const HWND top = Root(grid);
    if (!WaitUntil([top] { return IsWindowEnabled(top) != FALSE; }))
        ADD_FAILURE() << "the window stays disabled: " << TopWindows(top);
    const Spot cell = CellOf(grid, rowText, caption);
    if (!cell)
        return;
    ClickAt(cell.Centre());
    LetDoubleClickTimePass();
    ClickAt(cell.Centre());
    Type(text);
    Key(VK_RETURN);
}

std::vector<std::string> Walkthrough::TreeTexts(HWND top) const
{
    return OnUi([top] {
        std::vector<std::string> texts;
        std::vector<HWND> stack{top};
        while (!stack.empty()) {
            HWND w = stack.back();
            stack.pop_back();
            if (!IsWindowVisible(w))
                continue;
            for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
            auto* tree = dynamic_cast<CTreeCtrl*>(CWnd::FromHandlePermanent(w));
            if (tree == nullptr)
                continue;
            std::function<void(HTREEITEM)> walk = [&](HTREEITEM node) {
                for (; node != nullptr; node = tree->GetNextSiblingItem(node)) {
                    texts.push_back(tree->GetItemText(node).GetString());
                    walk(tree->GetChildItem(node));
                }
            };
            walk(tree->GetRootItem());
        }
        return texts;
    });
}

Spot Walkthrough::TreeNode(HWND top, const std::string& text) const
{
    return OnUi([top, text] {
        std::vector<HWND> stack{top};
        while (!stack.empty()) {
            HWND w = stack.back();
            stack.pop_back();
            if (!IsWindowVisible(w))
                continue;
            for (HWND c = GetWindow(w, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
            auto* tree = dynamic_cast<CTreeCtrl*>(CWnd::FromHandlePermanent(w));
            if (tree == nullptr)
                continue;
            Spot found;
            std::function<void(HTREEITEM)> walk = [&](HTREEITEM node) {
                for (; node != nullptr && !found; node = tree->GetNextSiblingItem(node)) {
                    RECT row{};
                    if (tree->GetItemText(node).GetString() == text && tree->GetItemRect(node, &row, FALSE)) {
                        POINT a{row.left, row.top};
                        POINT b{row.right, row.bottom};
                        ClientToScreen(w, &a);
                        ClientToScreen(w, &b);
                        found = Spot{w, RECT{a.x, a.y, b.x, b.y}, text};
                        return;
                    }
                    walk(tree->GetChildItem(node));
                }
            };
            walk(tree->GetRootItem());
            if (found)
                return found;
        }
        return Spot{};
    });
}

void Walkthrough::Drag(POINT from, POINT to)
{
    Trace("drag");
    Activate(from);
    PostToThisWalk([from] {
        platform::test::ScreenMouseMove(from);
        platform::test::ScreenMouseDown(from);
    });
    Settle();
    // A few steps on the way, as a hand moves.
    for (int step = 1; step <= 4; ++step) {
        const POINT at{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4};
        PostToThisWalk([at] { platform::test::ScreenMouseMove(at, true); });
        Settle();
    }
    PostToThisWalk([to] { platform::test::ScreenMouseUp(to); });
    Settle();
}

Spot Walkthrough::ExpectEnabled(const std::string& text, HWND within)
{
    return ExpectEnabledState(text, within, true);
}

Spot Walkthrough::ExpectDisabled(const std::string& text, HWND within)
{
    return ExpectEnabledState(text, within, false);
}

Spot Walkthrough::ExpectEnabledState(const std::string& text, HWND within, bool enabled)
{
    Trace(enabled ? "expect enabled" : "expect disabled", text);
    Spot shown;
    if (WaitFor([&] {
            shown = Find(text, within);
            return shown && Enabled(shown) == enabled;
        }))
        return shown;
    if (!shown)
        Fail("\"" + text + "\" does not show");
    else
        Fail("\"" + text + (enabled ? "\" stays disabled" : "\" stays enabled"));
    return Spot{};
}

bool Walkthrough::Enabled(const Spot& spot) const
{
    HWND w = spot.window;
    return OnUi([w] { return IsWindowEnabled(w) != FALSE; });
}

bool Walkthrough::Checked(const Spot& spot) const
{
    HWND w = spot.window;
    return OnUi([w] { return SendMessage(w, BM_GETCHECK, 0, 0) == BST_CHECKED; });
}

HWND Walkthrough::Root(HWND window) const
{
    return OnUi([window] { return GetAncestor(window, GA_ROOT); });
}

platform::test::Snapshot Walkthrough::Render(HWND window) const
{
    return OnUi([window] { return platform::test::RenderWindow(window); });
}

std::string Walkthrough::SavePng(HWND window, const std::string& name) const
{
    const char* keep = std::getenv("TAVO_WALK_PNG");
    std::string path = (keep != nullptr ? std::string(keep) + "/" : m_folder.File("")) + name + ".png";
    // The window as a person sees it: with the pop-ups of its own that stand over it (an open
    // drop-down list, a notice), each a window of its own.
    const platform::test::Snapshot shot = OnUi([window] {
        platform::test::Snapshot picture = platform::test::RenderWindow(window);
        RECT under{};
        GetWindowRect(window, &under);
        const std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            const bool ours = GetWindow(*it, GW_OWNER) == window ||
                              GetAncestor(platform::SpokenFor(*it), GA_ROOT) == window;
            if (*it == window || !IsWindowVisible(*it) || !ours ||
                (GetWindowLong(*it, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0)
                continue;
            const platform::test::Snapshot over = platform::test::RenderWindow(*it);
            RECT at{};
            GetWindowRect(*it, &at);
            for (int y = 0; y < over.height; ++y)
                for (int x = 0; x < over.width; ++x) {
                    const int px = at.left - under.left + x;
                    const int py = at.top - under.top + y;
                    if (px >= 0 && py >= 0 && px < picture.width && py < picture.height)
                        picture.argb[static_cast<size_t>(py) * picture.width + px] =
                            over.argb[static_cast<size_t>(y) * over.width + x];
                }
        }
        return picture;
    });
    if (!shot.SavePng(path.c_str()))
        ADD_FAILURE() << "could not write " << path;
    return path;
}

void Walkthrough::Close()
{
    // As a person ends it: each window on top is closed (as by its close box), a message is
    // answered with 退出 or 确定, until the program has ended.
    Trace("close");
    // A person lets a save sent at the walk's last step come back before closing: closed before
    // its answer, the form still counts as changed and asks. An answer the stand-in holds back on
    // purpose is not waited for.
    if (!m_service.HoldsAnswers())
        (void)WaitUntilDone();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3 * kStepMs);
    while (!g_programEnded && std::chrono::steady_clock::now() < until) {
        HWND top = OnUi([] {
            std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
            return tops.empty() ? HWND{} : tops.front();
        });
        if (top == nullptr) {
            // Between two windows: the next one comes, or the program ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        Spot answer;
        for (const char* yes : {"退出", "确定"}) {
            if (!answer)
                answer = Find(yes, top);
        }
        // A question (是 or 否) left to the end was expected by no step: a step that closes what
        // asks answers it itself. It fails, named, and is answered 是 so that the program ends.
        if (!answer) {
            const std::optional<std::string> question = OnUi([top]() -> std::optional<std::string> {
                const auto* query = dynamic_cast<CQueryDlg*>(CWnd::FromHandlePermanent(top));
                return query != nullptr ? std::optional<std::string>(query->m_text.str()) : std::nullopt;
            });
            if (question) {
                Fail("a question no step expected, asked as the program was closed: " + *question);
                answer = Find("是", top);
            }
        }
        Trace("close", TextOf(top) + (answer ? " by " + answer.text : std::string()));
        if (answer)
            ClickAt(answer.Centre());
        else
            OnUi([top] { return PostMessage(top, WM_CLOSE, 0, 0); });
        // Done when the window has gone or another (its question) stands above it.
        WaitUntil(
            [top] {
                if (!IsWindow(top) || !IsWindowVisible(top))
                    return true;
                std::vector<HWND> tops = platform::test::TopLevelsTopFirst();
                return tops.empty() || tops.front() != top;
            },
            2000);
    }
    if (g_programEnded)
        return;
    // A window that keeps the program from ending would leave the test waiting for ever: each
    // dialog is ended instead, and the step fails with what stayed.
    Fail("the program does not end");
    while (!g_programEnded) {
        OnUi([] {
            for (HWND top : platform::test::TopLevelsTopFirst()) {
                if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(top)))
                    dialog->EndDialog(IDCANCEL);
            }
            return true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
