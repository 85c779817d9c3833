#pragma once
// Internal to the window layer: the handle table and the record behind each window handle.
// Included only by platform/*.cpp; Qt types are forward-declared so the header stays Qt-free.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/WinUser.h"

class CWnd;
class QWidget;
class QImage;
class QRegion;
class QEvent;
class QObject;
class QFont;
class QPixmap;

namespace platform::detail
{

struct SurfacePixels;

// Which built-in behaviour a window class brings (the Qt widget behind it and its default procedure).
enum class ControlKind { Custom, Dialog, Edit, Button, Static, ComboBox, ListBox, Tree, Progress };

struct WindowClassInfo {
    std::string name;
    UINT style = 0;
    HBRUSH background = nullptr;
    HCURSOR cursor = nullptr;
    WNDPROC proc = nullptr;
    ControlKind kind = ControlKind::Custom;
};

// Extra state that a standard control keeps beside its record.
struct ControlState {
    virtual ~ControlState() = default;
};

struct WindowRecord {
    HWND hwnd = nullptr;
    CWnd* wnd = nullptr;
    std::unique_ptr<CWnd> ownedWnd; // set when no C++ object was given (template controls)
    QWidget* widget = nullptr;
    const WindowClassInfo* cls = nullptr;
    HWND parent = nullptr;    // the parent of a child window
    HWND owner = nullptr;     // the owner of a top-level window
    HWND speaksFor = nullptr; // the window a notice speaks for (platform/windows/Notices.h)
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text; // GBK; written on the UI thread under the table lock
    HFONT font = nullptr;
    std::unique_ptr<QImage> surface;
    std::shared_ptr<SurfacePixels> surfacePixels; // the memory the surface views
    std::unique_ptr<QRegion> update;              // accumulated invalid region, client coordinates
    bool erasePending = false;
    bool destroying = false;
    bool created = false;
    bool redraw = true;
    int knownX = -32768, knownY = -32768, knownW = -1, knownH = -1;
    std::vector<HWND> children; // creation order, which is also the tab order
    DWORD trackFlags = 0;       // TME_HOVER / TME_LEAVE still armed
    UINT hoverTime = 0;
    int showState = SW_SHOWNORMAL;
    std::unique_ptr<ControlState> control;
    std::unique_ptr<QRegion> windowRegion;
    HMENU systemMenu = nullptr; // made by GetSystemMenu, destroyed with the window
    HICON icons[2] = {};        // WM_SETICON: ICON_SMALL, ICON_BIG

    WindowRecord();
    ~WindowRecord();
};

// ---- application ----
// Creates the Qt application object when none exists (headless under QT_QPA_PLATFORM=offscreen).
void EnsureApplication();
bool IsUiThread();
// The thread every window belongs to (the caller's before the first window exists).
DWORD UiThreadId();
// Runs fn on the UI thread and waits for it; runs it at once on the UI thread itself.
void RunOnUiThread(const std::function<void()>& fn);

// ---- handle table (lookups on the UI thread take no lock; other threads use the locked forms) --
WindowRecord* Find(HWND hwnd);
bool IsLive(HWND hwnd);                               // any thread
std::string TextOf(HWND hwnd, bool* found = nullptr); // any thread
void SetTextOf(WindowRecord& rec, const std::string& text);
std::vector<HWND> TopLevelWindows();
// The window's system menu at a screen point; the chosen item is posted as WM_SYSCOMMAND.
void ShowSystemMenu(WindowRecord& rec, LPARAM screenPoint);
HWND HwndOfWidget(const QWidget* widget);

const WindowClassInfo* FindClass(LPCTSTR name);

HWND CreateWindowRecord(CWnd* wnd, DWORD exStyle, LPCTSTR className, LPCTSTR title, DWORD style, int x, int y,
                        int cx, int cy, HWND parent, UINT id, void* param);
bool DestroyWindowTree(HWND hwnd);
// Gives the window manager the top-level window's title: its text, or the program's name
// (CWinApp's) for a window of none (a cover, a caption-less box), never the executable's name.
void ShowTitle(WindowRecord& rec);
// Hides every notice that speaks for the window or for a window inside it, and unties it: the
// window hides, is minimised or is destroyed.
void HideNoticesOf(HWND window);

// ---- messages ----
const MSG* CurrentMessage(); // the message being handled on this thread
LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Delivers a queued or input message: PreTranslateMessage up the parent chain, then dispatch.
// False when a PreTranslateMessage took the message.
bool DeliverQueued(const MSG& msg);
bool Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Makes sure a nested loop that is about to start drains messages already queued.
void EnsureQueueWake();
// True while posted messages (or input kept behind them) wait for a drain.
bool HasQueuedMessages();
// Keeps a Qt input event for its turn when messages posted before it still wait (true: the
// event is taken and must go no further now); it is handled after them, in order.
bool HoldInput(HWND hwnd, QObject* receiver, QEvent* event);
// While one lives, a modal loop runs: input kept back before it waits until the loop ends.
struct ModalLoopScope {
    ModalLoopScope();
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;
};
// Delivers the messages queued now, as the queue's own wake-up would (a test's pump).
void DeliverQueuedMessages();
void RecordMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The siblings in control's group (WS_GROUP starts one) in creation order, control included.
std::vector<HWND> DialogGroupOf(HWND control);

// The image of an icon handle (registered or standard); false for any other handle.
bool IconPixmap(HICON icon, QPixmap* image);

// ---- defaults of the built-in classes ----
LRESULT DefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ControlDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
// Default procedures of the built-in classes; `handled` false passes on to DefWindowProc.
LRESULT DialogDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT EditDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT ButtonDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT StaticDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
QWidget* CreateEditWidget(WindowRecord& rec, QWidget* parent);
QWidget* CreateStaticWidget(WindowRecord& rec, QWidget* parent);
QWidget* CreateComboWidget(WindowRecord& rec, QWidget* parent);
QWidget* CreateProgressWidget(WindowRecord& rec, QWidget* parent);
LRESULT ComboDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
QWidget* CreateListBoxWidget(WindowRecord& rec, QWidget* parent);
QWidget* CreateTreeWidget(WindowRecord& rec, QWidget* parent);
LRESULT TreeDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT ListBoxDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
LRESULT ProgressDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
// The height a window really takes for a requested one: a combo box's requested height is
// that of its dropped list, its own is the edit's.
int WindowHeightFor(const WindowRecord& rec, int requested);
QWidget* CreateButtonWidget(WindowRecord& rec, QWidget* parent);
// Routes a Qt control's input through TranslateInputEvent before Qt sees it.
void InstallInputFilter(HWND hwnd, QWidget* widget);
// Sends a control notification to the parent as WM_COMMAND.
void NotifyParent(const WindowRecord& rec, UINT code);
// Creates the Qt widget of a standard control, or returns null for a custom window.
QWidget* CreateControlWidget(WindowRecord& rec, QWidget* parent);
// The widget of a window the program draws itself (a persistent surface presented on paint).
QWidget* CreateSurfaceWidget(HWND hwnd, QWidget* parent);
// Turns a Qt input or focus event on a window's widget into window messages; true when the
// event must not reach the Qt widget's own handling.
bool TranslateInputEvent(HWND hwnd, QWidget* widget, QEvent* event);
// The Qt event that produced the message being handled now, so a control's default
// procedure can hand it back to Qt.
QEvent* CurrentInputEvent();
// Called by a control's default procedure: the Qt event behind the current message goes on
// to the Qt widget (caret movement, selection, clipboard keys).
void RequestQtHandling();
// True when the message being handled comes from a key without text (arrows, Backspace,
// Ctrl+C...): such keys act through Qt's own key handling, text through WM_CHAR.
bool InputIsControlKey();
// Keeps the size and position the program last saw and sends WM_SIZE / WM_MOVE on a change.
void NoteGeometry(WindowRecord& rec);
UINT VirtualKeyFromQtKey(int qtKey);
// MK_SHIFT / MK_CONTROL of the input being handled, as GetKeyState reports them.
UINT InputModifiers();
int QtKeyFromVirtualKey(UINT vk);

// ---- painting ----
void Invalidate(WindowRecord& rec, const RECT* rect, bool erase);
void Validate(WindowRecord& rec, const RECT* rect);
void PaintNow(WindowRecord& rec);
void EnsureSurface(WindowRecord& rec);
void PresentSurface(WindowRecord& rec);
// Fills the client area with the class background (the dialog face for dialogs); false when
// the class has none, which leaves the surface as it was.
bool EraseBackground(WindowRecord& rec, HDC hdc);
// Asks the parent for a Qt-backed control's colours (WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC) and
// applies what it set on the DC and the brush it returned.
void ApplyParentColors(WindowRecord& rec);
// The Qt font behind a font handle, for the Qt-backed controls.
bool QtFontOf(HFONT hFont, QFont& font);
// Paints an owner-drawn control: opens the paint DC and sends WM_DRAWITEM to the parent.
void PaintOwnerDrawn(WindowRecord& rec, UINT ctlType, bool selected);

// ---- focus, capture, modal state ----
HWND FocusWindow();
void SetFocusWindow(HWND hwnd);
HWND CaptureWindow();
void SetCaptureWindow(HWND hwnd);
// Before an active top-level window hides or goes: headless, no window manager hands the
// activation on, so the layer gives it to the window a user would see active next.
void PassActivationOn(HWND leaving);
// The latest shown window owned by root (or by a window it owns) that takes input: the box a
// modal loop runs for while it keeps root disabled; null when there is none.
HWND EnabledOwnedWindowOf(HWND root);
// Ends the modal loop of a window that is being destroyed while its loop runs.
void WndAccessEndModal(CWnd& wnd);
void KillTimersOf(HWND hwnd);
// Internal one-shot timers (hover tracking) on the same clock as window timers.
void SetInternalTimer(HWND hwnd, UINT_PTR id, UINT elapse, std::function<void()> fn);
void KillInternalTimer(HWND hwnd, UINT_PTR id);
POINT ClientOrigin(const WindowRecord& rec); // screen position of the client area

// Interpret a hit-test code of a caption-less window as a system move or resize.
bool StartSystemMoveOrSize(WindowRecord& rec, int hitTest);

// ---- test seams ----
void RunModalScript(HWND dialog);
// The scripted choice for the next pop-up menu, if a test gave one.
bool TakeMenuAnswer(UINT& command);
// The scripted choice for the next file or folder picker (GBK paths; empty for cancel).
bool TakeFileAnswer(std::vector<std::string>& paths);
void LogMessageBox(const std::string& caption, const std::string& text, UINT type, int result);

// The screen point of the last mouse input, or of the last SetCursorPos; false before either.
// GetCursorPos answers it, since a pointer that exists only offscreen never moves the cursor.
void NoteCursorPoint(int x, int y);
bool LastCursorPoint(POINT& point);

} // namespace platform::detail
