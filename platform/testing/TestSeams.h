#pragma once
// Test seams of the window layer: headless event processing, a hand-driven timer clock, a
// pinned wall clock, scripted answers for modal boxes, a message recorder, synthetic input and
// rendering.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows/WinUser.h"

namespace platform::test
{

// Creates the application object (offscreen when QT_QPA_PLATFORM says so).
void EnsureApplication();
// Runs pending events, posted messages (those their handlers post too) and deferred deletions.
void ProcessEvents();
// How many times as long a test's wait may last. Under the address sanitizer the program runs
// several times slower, and a step that takes a second here may take several.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kWaitScale = 5;
#else
inline constexpr int kWaitScale = 1;
#endif
// Processes events until done() holds or the time (real milliseconds, times kWaitScale) runs out.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs);

// Runs fn on the UI thread from any thread, inside whichever event loop runs there then
// (a modal dialog's too); returns at once.
void PostToUi(std::function<void()> fn);

// ---- timers on a clock the test drives ----
void UseManualClock(bool manual);
void AdvanceClock(DWORD milliseconds);
[[nodiscard]] bool ClockIsManual();

// ---- timers still to come ----
// The longest interval of a timer whose work counts as coming soon (a type-ahead's pause, a
// notice's close, a step of a batch); longer ones are periodic refreshes.
inline constexpr UINT kSoonTimerMs = 1000;
// A point in the window timers' ticks.
[[nodiscard]] uint64_t TimerMark();
// True when every timer of at most withinMs has ticked since the mark and since it was last
// set: a program settled after that leaves no such timer's work to come. A timer set again
// while its own tick is handled ticks on (a step timer re-arming itself).
[[nodiscard]] bool TimersTickedSince(uint64_t mark, UINT withinMs = kSoonTimerMs);

// ---- the wall clock (GetLocalTime, GetSystemTime, GetWallClockTime) ----
// Stops the wall clock at a time until UnpinWallClock, which lets it run again (on the moved
// calendar when it is moved); the local form takes the local time.
void PinWallClock(long long seconds, int milliseconds = 0);
void PinLocalWallClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
void UnpinWallClock();
// Moves the running wall clock so that it reads this time now; it runs on from there at the
// machine's pace, so the calendar the program shows and sends moves and elapsed wall time does
// not. Timers and the tick stay on the machine's monotonic clock.
void MoveWallClockTo(long long seconds);
void MoveLocalWallClockTo(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
// The running wall clock reads the machine's again.
void UseMachineWallClock();
[[nodiscard]] bool WallClockMoved();
// Pins the wall clock for one scope.
class PinnedWallClock
{
  public:
    PinnedWallClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
    {
        PinLocalWallClock(year, month, day, hour, minute, second);
    }
    explicit PinnedWallClock(long long seconds) { PinWallClock(seconds); }
    ~PinnedWallClock() { UnpinWallClock(); }
    PinnedWallClock(const PinnedWallClock&) = delete;
    PinnedWallClock& operator=(const PinnedWallClock&) = delete;
};

// ---- sleeping ----
// While one lives, Sleep on the thread that made it returns at once and notes the milliseconds
// it was asked for: a test counts the steps instead of timing them. Made with `meanwhile`, Sleep
// runs it before it returns: what the program waits for happens then, however fast or slow the
// machine.
class SleepLog
{
  public:
    SleepLog();
    explicit SleepLog(std::function<void(DWORD milliseconds)> meanwhile);
    ~SleepLog();
    SleepLog(const SleepLog&) = delete;
    SleepLog& operator=(const SleepLog&) = delete;
    const std::vector<DWORD>& Asked() const { return m_asked; }
    void Add(DWORD milliseconds)
    {
        m_asked.push_back(milliseconds);
        if (m_meanwhile)
            m_meanwhile(milliseconds);
    }

  private:
    SleepLog* m_outer;
    std::vector<DWORD> m_asked;
    std::function<void(DWORD milliseconds)> m_meanwhile;
};

// ---- modal boxes ----
// The next modal dialog (DoModal, MessageBox) ends at once with this code, from inside its loop.
void PushModalAnswer(int result);
// The next modal dialog runs this from inside its loop (to type, click, or end it).
void PushModalAction(std::function<void(HWND dialog)> action);
void ClearModalScript();
// The next pop-up menu is not shown; it returns (or posts) this command, 0 for none.
void PushMenuAnswer(UINT command);
// The next file or folder picker is not shown; it returns these paths (GBK), or is cancelled
// when there are none.
void PushFileAnswer(std::vector<std::string> paths);
struct MessageBoxRecord {
    std::string caption; // GBK
    std::string text;    // GBK
    UINT type = 0;
    int result = 0;
};
std::vector<MessageBoxRecord> MessageBoxLog();
void ClearMessageBoxLog();
// What runs inside the loop of a modal dialog that opened when no scripted step was left for it
// and is still open afterMs (real milliseconds) later: a unit test's dialog that nothing ends
// would wait for a person who never comes, so the harness reports it and ends it. A dialog that
// ends itself (a progress bar at its job's end) is gone by then. None by default, as for the
// program itself and for the walkthroughs, whose script answers as a person does.
struct UnscriptedModalWatch {
    std::function<void(HWND dialog)> handler;
    int afterMs = 0;
};
// Sets the watch; returns the one it replaces.
UnscriptedModalWatch WatchUnscriptedModals(UnscriptedModalWatch watch);
// The words a window shows (GBK): its caption, then its visible controls' texts and the texts
// painted on it and on them, in that order.
std::vector<std::string> ShownWords(HWND hwnd);

// ---- message recorder: every message dispatched to one window ----
class MessageRecorder
{
  public:
    explicit MessageRecorder(HWND hwnd);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<MSG>& Messages() const { return m_messages; }
    std::vector<MSG> Messages(UINT message) const;
    int Count(UINT message) const;
    void Clear() { m_messages.clear(); }
    void Add(const MSG& msg) { m_messages.push_back(msg); }
    HWND Window() const { return m_hwnd; }

  private:
    HWND m_hwnd;
    std::vector<MSG> m_messages;
};

// ---- synthetic input through the real event path ----
enum class MouseButton { Left, Right, Middle };
void MouseDown(HWND hwnd, POINT client, MouseButton button = MouseButton::Left);
void MouseUp(HWND hwnd, POINT client, MouseButton button = MouseButton::Left);
void Click(HWND hwnd, POINT client, MouseButton button = MouseButton::Left);
// Press, release, then the second press arriving as a double click, and its release.
void DoubleClick(HWND hwnd, POINT client, MouseButton button = MouseButton::Left);
void MouseMove(HWND hwnd, POINT client);
// A move with the left button held, as in the middle of a drag.
void MouseDragTo(HWND hwnd, POINT client);
void MouseLeave(HWND hwnd);
void Wheel(HWND hwnd, POINT client, int delta);
// Key press and release on the focus window (or hwnd when given); modifiers MK_SHIFT/MK_CONTROL.
void KeyPress(UINT vk, UINT modifiers = 0, HWND hwnd = nullptr);
// Typed characters (GBK), each as its own key press on the focus window.
void TypeText(const char* gbk);
// Text committed by an input method (GBK) on the focus window.
void CommitImeText(const char* gbk);

// ---- a person's input at screen points ----
// The Qt window under the point receives the event, as from the window system: Qt finds the
// widget under it, the layer hit-tests and dispatches. Owned windows lie above their owner,
// later windows above earlier ones, topmost ones above the rest.
// The top-level window under a screen point, or null.
HWND TopLevelAt(POINT screen);
// The deepest visible window under a screen point, or null.
HWND WindowAt(POINT screen);
// Whether a pop-up (an open drop-down list or menu) is open: it takes the mouse wherever the
// press falls, and the window under it is not activated.
bool PopupOpen();
// How the file pickers show one of their built-in texts (Qt's English source text), in GBK.
std::string FileDialogWord(const char* english);
// The file picker on screen (call on the UI thread): where it stands and what it reads.
struct ShownFileDialog {
    bool open = false;
    RECT box{};                         // screen coordinates
    std::string title;                  // GBK
    std::vector<std::string> texts;     // its labels and buttons, GBK, without '&' marks
    std::vector<std::string> fileTypes; // the choices of its file-type box, GBK
    // The entries its list shows in the folder it stands in, each by its columns as shown (name,
    // size, kind, date modified), GBK.
    std::vector<std::vector<std::string>> listed;
};
ShownFileDialog FileDialogShown();
// Types the path (GBK) into the shown picker's name box and presses its open or save button;
// an empty path presses cancel. False when no picker is shown or it does not take the path.
bool AnswerFileDialog(const std::string& path);
// The visible top-level windows, topmost first.
std::vector<HWND> TopLevelsTopFirst();
// The top-level window that shows at a screen point as the window system stacks them: under a
// window manager the one it keeps in front there (a window behind another is not it); offscreen,
// where there is no window system to ask, TopLevelAt's answer.
HWND ShownTopLevelAt(POINT screen);
// The top-level window the window system says is active (holds the keys), or null.
HWND WindowSystemActiveWindow();
// The top-level window the window system is told a top-level window stands for (a window
// manager keeps it above that one), or null.
HWND TransientOwnerOf(HWND hwnd);
// Whether the window system is asked to draw a title bar for a top-level window, and its text
// (GBK) in `title`.
bool HasTitleBar(HWND hwnd, std::string* title = nullptr);
// The title (GBK) the window system is given for a top-level window, framed or not: what a task
// bar or a window list names it by.
std::string WindowSystemTitleOf(HWND hwnd);
// The text a label control shows on the screen (GBK), its key marks taken out; empty for
// other windows.
std::string LabelShownText(HWND hwnd);
// The items of the open pop-up menu (none when no menu is open).
struct MenuItemSpot {
    std::string text; // GBK, without the '&' marks
    RECT box;         // screen coordinates
    bool enabled = true;
    bool checked = false;
};
std::vector<MenuItemSpot> OpenMenuItems();
void ScreenMouseDown(POINT screen, MouseButton button = MouseButton::Left);
void ScreenMouseUp(POINT screen, MouseButton button = MouseButton::Left);
void ScreenClick(POINT screen, MouseButton button = MouseButton::Left);
void ScreenDoubleClick(POINT screen, MouseButton button = MouseButton::Left);
// The pointer moves to the point, with the left button held when dragging.
void ScreenMouseMove(POINT screen, bool leftHeld = false);
void ScreenWheel(POINT screen, int delta);
// A key press and release sent to the top-level window holding the focus.
void ScreenKey(UINT vk, UINT modifiers = 0);

// ---- texts as drawn ----
// Once on, every text drawn on a window is noted with its box, until painted over.
void NoteDrawnTexts(bool on);
struct DrawnText {
    std::string text; // GBK
    RECT box;         // client coordinates of the window it shows on
    bool cut = false; // part of it was clipped at its box or replaced by an ellipsis
    RECT ink{};       // where its glyphs' ink lies, in the same coordinates (empty when not known)
};
// The texts a window shows now, in the order they were drawn.
std::vector<DrawnText> DrawnTexts(HWND hwnd);
// The texts drawn on the window in a box of no height or width, none of which shows (each with
// the place it would have stood, cut), until painted over.
std::vector<DrawnText> LostTexts(HWND hwnd);
// The same for the surface a DC draws on: a memory bitmap, or the page a page-image printer DC
// (CreatePageImageDC) kept after its last EndPage, in device pixels.
std::vector<DrawnText> DrawnTextsOn(HDC hdc);
std::vector<DrawnText> LostTextsOn(HDC hdc);
// Top-level windows closed so far (with noting on); a count to compare with later.
unsigned long long ClosedWindowsCount();
// The box around the part of the window still waiting to be painted; empty when none is.
RECT PendingPaintBox(HWND hwnd);
// Whether a top-level window closed after the count `since` showed the text when it went (a
// notice may come and go between two looks); `window` gets that window's old handle.
bool ClosedWindowShowed(const std::string& gbk, unsigned long long since, HWND* window = nullptr);

// ---- rendering ----
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb; // row-major 0xAARRGGBB
    COLORREF Pixel(int x, int y) const;
    // Pixels inside rect (clipped) whose colour differs from `background`.
    int CountDifferent(const RECT& rect, COLORREF background) const;
    bool SavePng(const char* path) const;
};
// Paints what is pending, then renders the window with its children.
Snapshot RenderWindow(HWND hwnd);
// The image a DC draws into (a memory bitmap or a printer's current page); empty when none.
Snapshot RenderDC(HDC hdc);
// A PNG file's pixels; empty when it cannot be read.
Snapshot LoadPng(const char* path);

} // namespace platform::test
