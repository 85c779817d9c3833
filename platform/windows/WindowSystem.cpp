// The handle table, window classes, creation and destruction, focus and capture.

#include "platform/windows/WindowSystem.h"
#include "platform/gdi/DrawnTexts.h"
#include "platform/system/Sync.h"
#include "platform/windows/Menu.h"
#include "platform/windows/WinApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/windows/Wnd.h"

namespace platform::detail
{

// Defined in this file rather than inline because unique_ptr members such as ownedWnd need their
// types complete wherever the record is built or deleted.
WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord()
{
    // Painting has to end here, while the surface still exists: the members, surface among them,
    // are freed only after this body has run.
    if (surface != nullptr)
        platform::EndSurfacePainting(surface.get());
    platform::gdi::MoveDrawnTexts(surface.get(), nullptr);
}

namespace
{

// Guards g_records and, inside a record, the text and created fields that other threads may ask
// for. The widget map, the top-level list, focus and capture below are used without a lock, so
// they belong to the UI thread alone.
std::mutex g_tableMutex;
std::unordered_map<uintptr_t, std::unique_ptr<WindowRecord>> g_records;
std::unordered_map<const QWidget*, HWND> g_widgetHandles;
std::vector<HWND> g_topLevels; // creation order
// Stepped by 4 before use, so the first handle is 0x10004 and the next 0x10008. Destroyed windows
// do not give their number back, so a stale handle finds no record instead of a newer window.
uintptr_t g_nextHandle = 0x10000;
std::thread::id g_uiThread;
DWORD g_uiThreadId = 0;
HWND g_focus = nullptr;
HWND g_capture = nullptr;

// Class names compare without regard to case, so "Edit" and "EDIT" are one key, for lookup as well
// as for refusing duplicates.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return _stricmp(a.c_str(), b.c_str()) < 0;
    }
};
std::mutex g_classMutex;
std::map<std::string, WindowClassInfo, NoCaseLess> g_classes;

// Runs with g_classMutex already held by FindClass and must not lock it again, since std::mutex is
// not recursive.
void RegisterBuiltInClasses()
{
    struct BuiltIn {
        const char* name;
        UINT style;
        ControlKind kind;
    };
    static const BuiltIn builtIns[] = {
        {"AfxWnd", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ControlKind::Custom},
        {"#32770", CS_DBLCLKS | CS_SAVEBITS, ControlKind::Dialog},
        {"EDIT", CS_DBLCLKS, ControlKind::Edit},
        {"BUTTON", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ControlKind::Button},
        {"STATIC", CS_DBLCLKS, ControlKind::Static},
        {"COMBOBOX", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ControlKind::ComboBox},
        {"LISTBOX", CS_DBLCLKS, ControlKind::ListBox},
        {"SysTreeView32", CS_DBLCLKS, ControlKind::Tree},
        {"msctls_progress32", CS_HREDRAW | CS_VREDRAW, ControlKind::Progress},
    };
    for (const auto& b : builtIns) {
        WindowClassInfo info;
        info.name = b.name;
        info.style = b.style;
        info.kind = b.kind;
        g_classes.emplace(info.name, info);
    }
}

// Takes no lock itself: the caller either holds g_tableMutex or is on the UI thread.
WindowRecord* FindLocked(HWND hwnd)
{
    auto it = g_records.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == g_records.end() ? nullptr : it->second.get();
}

} // namespace

// ---- application ----

void EnsureApplication()
{
    // The first thread to get here becomes the UI thread for good. The qualified call below
    // matters: a plain EnsureApplication() would resolve to this very function and recurse.
    if (g_uiThread != std::thread::id())
        return;
    // The drawing side makes the application object (and resets the numeric locale).
    platform::EnsureApplication();
    QApplication::setDoubleClickInterval(500);
    g_uiThread = std::this_thread::get_id();
    g_uiThreadId = ::GetCurrentThreadId();
}

DWORD UiThreadId()
{
    // Until the application exists no UI thread is recorded, and the caller's own id stands in for
    // it.
    return g_uiThreadId != 0 ? g_uiThreadId : ::GetCurrentThreadId();
}

bool IsUiThread()
{
    // A default-constructed id means no UI thread has been chosen yet, and then whichever thread
    // asks counts as the UI thread.
    return g_uiThread == std::thread::id() || std::this_thread::get_id() == g_uiThread;
}

void RunOnUiThread(const std::function<void()>& fn)
{
    // On the UI thread fn must run directly, because a blocking queued call to one's own thread
    // would wait forever. From another thread the call returns only after fn has finished, so fn
    // may capture the caller's locals by reference.
    if (IsUiThread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(qApp, fn, Qt::BlockingQueuedConnection);
}

// ---- classes ----

const WindowClassInfo* FindClass(LPCTSTR name)
{
    std::lock_guard<std::mutex> lock(g_classMutex);
    // The built-in classes are filled in on the first lookup. Afterwards the returned pointer
    // stays valid: std::map does not move its nodes, and no entry is ever erased or changed.
    if (g_classes.empty())
        RegisterBuiltInClasses();
    // A null name or an integer in place of a string falls back to the general "AfxWnd" class; an
    // unknown string gives null.
    std::string key = (name == nullptr || IS_INTRESOURCE(name)) ? "AfxWnd" : name;
    auto it = g_classes.find(key);
    return it == g_classes.end() ? nullptr : &it->second;
}

// ---- table ----

WindowRecord* Find(HWND hwnd)
{
    if (hwnd == nullptr)
        return nullptr;
    // The UI thread reads the table without the lock; other threads take it. The lock covers the
    // lookup only, not later use of the returned record.
    if (IsUiThread())
        return FindLocked(hwnd);
    std::lock_guard<std::mutex> lock(g_tableMutex);
    return FindLocked(hwnd);
}

bool IsLive(HWND hwnd)
{
    if (hwnd == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(g_tableMutex);
    WindowRecord* rec = FindLocked(hwnd);
    // A record is in the table before its widget exists, so being found is not enough: created
    // turns true only once the widget is set up, just before WM_CREATE.
    return rec != nullptr && rec->created;
}

// Returns a copy made under the lock, so another thread can read it while the UI thread changes
// the text. The optional found flag tells a window with empty text from a handle without a record.
std::string TextOf(HWND hwnd, bool* found)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    WindowRecord* rec = FindLocked(hwnd);
    if (found != nullptr)
        *found = rec != nullptr;
    return rec == nullptr ? std::string() : rec->text;
}

void SetTextOf(WindowRecord& rec, const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_tableMutex);
    rec.text = text;
}

std::vector<HWND> TopLevelWindows()
{
    return g_topLevels;
}

HWND HwndOfWidget(const QWidget* widget)
{
    auto it = g_widgetHandles.find(widget);
    return it == g_widgetHandles.end() ? nullptr : it->second;
}

POINT ClientOrigin(const WindowRecord& rec)
{
    if (rec.widget == nullptr)
        return POINT{0, 0};
    QPoint p = rec.widget->mapToGlobal(QPoint(0, 0));
    return POINT{p.x(), p.y()};
}

// ---- creation ----

namespace
{

// A window with a caption (WS_CAPTION: border and title bar) gets its title bar from the window
// manager, with its text; every other top-level window draws all of itself.
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned)
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the test compares against the whole
    // mask: a window with WS_BORDER alone stays frameless.
    Qt::WindowFlags flags =
        (style & WS_CAPTION) == WS_CAPTION ? Qt::WindowFlags() : Qt::WindowFlags(Qt::FramelessWindowHint);
    // WS_EX_APPWINDOW wins over everything else. Without it, an owned window or one with
    // WS_EX_TOOLWINDOW becomes Qt::Tool, so an ordinary owned dialog gets no taskbar entry of its
    // own.
    bool taskbar = (exStyle & WS_EX_APPWINDOW) != 0 || (!owned && (exStyle & WS_EX_TOOLWINDOW) == 0);
    flags |= taskbar ? Qt::Window : Qt::Tool;
    if ((exStyle & WS_EX_TOPMOST) != 0)
        flags |= Qt::WindowStaysOnTopHint;
    if ((exStyle & WS_EX_NOACTIVATE) != 0)
        flags |= Qt::WindowDoesNotAcceptFocus;
    return flags;
}

// Climbs parent links, not owner links, so an owned dialog is its own root. If a parent handle has
// no record, the last window found counts as the root; an unknown hwnd gives null.
HWND RootOf(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    while (rec != nullptr && rec->parent != nullptr) {
        WindowRecord* up = Find(rec->parent);
        if (up == nullptr)
            break;
        rec = up;
    }
    return rec == nullptr ? nullptr : rec->hwnd;
}

} // namespace

HWND CreateWindowRecord(CWnd* wnd, DWORD exStyle, LPCTSTR className, LPCTSTR title, DWORD style, int x, int y,
                        int cx, int cy, HWND parent, UINT id, void* param)
{
    EnsureApplication();
    const WindowClassInfo* cls = FindClass(className);
    if (cls == nullptr)
        return nullptr;
    bool child = (style & WS_CHILD) != 0;
    WindowRecord* parentRec = Find(parent);
    // A child cannot exist without a live parent. This is checked before a handle is taken, so
    // failing here leaves nothing to undo.
    if (child && parentRec == nullptr)
        return nullptr;

    auto owned = std::make_unique<WindowRecord>();
    WindowRecord& rec = *owned;
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        g_nextHandle += 4;
        rec.hwnd = reinterpret_cast<HWND>(g_nextHandle);
        // Moving the unique_ptr into the table does not move the record itself, so rec stays
        // valid.
        g_records.emplace(g_nextHandle, std::move(owned));
    }
    HWND hwnd = rec.hwnd;
    rec.cls = cls;
    // WS_VISIBLE is held back so that the window does not count as shown while WM_CREATE runs; the
    // ShowWindow call at the end handles it. The CREATESTRUCT still carries the style as
    // requested.
    rec.style = style & ~WS_VISIBLE;
    rec.exStyle = exStyle;
    // Only a child keeps id as its control id. For other windows the value reaches the WM_CREATE
    // handler through cs.hMenu alone.
    rec.id = child ? id : 0;
    if (title != nullptr && !IS_INTRESOURCE(title))
        SetTextOf(rec, title);
    // Without a CWnd from the caller the record makes its own and frees it with itself. A CWnd
    // passed in remains the caller's.
    if (wnd == nullptr) {
        rec.ownedWnd = std::make_unique<CWnd>();
        wnd = rec.ownedWnd.get();
    }
    rec.wnd = wnd;
    wnd->m_hWnd = hwnd;

    QWidget* parentWidget = nullptr;
    if (child) {
        rec.parent = parent;
        parentWidget = parentRec->widget;
    } else if (parent != nullptr) {
        // The owner is always a top-level window: if parent is a button inside a dialog, the
        // dialog becomes the owner. DestroyWindowTree and the activation code rely on this when
        // they compare owners.
        rec.owner = RootOf(parent);
    }
    QWidget* widget = CreateControlWidget(rec, parentWidget);
    if (widget == nullptr)
        widget = CreateSurfaceWidget(hwnd, parentWidget);
    rec.widget = widget;
    g_widgetHandles[widget] = hwnd;
    if (!child) {
        widget->setWindowFlags(TopLevelFlags(style, exStyle, rec.owner != nullptr));
        // The attribute is true only for WS_EX_NOACTIVATE; a WS_POPUP window without that style
        // has it explicitly cleared.
        if ((exStyle & WS_EX_NOACTIVATE) != 0 || (style & WS_POPUP) != 0)
            widget->setAttribute(Qt::WA_ShowWithoutActivating, (exStyle & WS_EX_NOACTIVATE) != 0);
        ShowTitle(rec);
        g_topLevels.push_back(hwnd);
    } else {
        parentRec->children.push_back(hwnd);
        // Qt shows a child with its parent unless it was hidden itself: a child made without
        // WS_VISIBLE stays out of sight (and out of the way of clicks) until it is shown.
        widget->hide();
    }
    // A negative width becomes 0, while the height goes through WindowHeightFor, which may depend
    // on the kind of control.
    widget->setGeometry(x, y, cx < 0 ? 0 : cx, WindowHeightFor(rec, cy));
    if ((style & WS_DISABLED) != 0)
        widget->setEnabled(false);
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        rec.created = true;
    }

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<uintptr_t>(id));
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // A handler that answers -1 refuses the window, and everything built so far is torn down
    // again. The structure lives on this stack frame, so the pointer is good only during the
    // message.
    if (Dispatch(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindowTree(hwnd);
        return nullptr;
    }
    // The handler may have destroyed the window, which frees the record. From here on rec must not
    // be used, and the handle is looked up again after every step that can run handlers,
    // ShowWindow included.
    if (Find(hwnd) == nullptr)
        return nullptr;
    if (WindowRecord* after = Find(hwnd))
        NoteGeometry(*after);
    if (Find(hwnd) != nullptr && (style & WS_VISIBLE) != 0)
        ::ShowWindow(hwnd, SW_SHOW);
    return Find(hwnd) != nullptr ? hwnd : nullptr;
}

// A window without text shows the application's name, if there is one. The stored text is GBK,
// while QString::fromStdString expects UTF-8, hence the conversion.
void ShowTitle(WindowRecord& rec)
{
    const CWinApp* app = AfxGetApp();
    const std::string title =
        rec.text.empty() && app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : rec.text;
    rec.widget->setWindowTitle(QString::fromStdString(GbkToUtf8String(title)));
}

bool DestroyWindowTree(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->destroying)
        return false;
    // Set before any handler runs, so a nested destroy of the same window, for instance from its
    // WM_DESTROY handler, returns false instead of starting over. It also keeps the window from
    // being picked as the next active one.
    rec->destroying = true;
    // A dialog of its own face only (a notice) is remembered by what it showed.
    if (rec->parent == nullptr && rec->children.empty() && rec->surface != nullptr && rec->cls != nullptr &&
        rec->cls->kind == ControlKind::Dialog)
        platform::gdi::RetireDrawnTexts(rec->surface.get(), hwnd);

    HideNoticesOf(hwnd);
    // Owned pop-ups go first, as the system destroys them before their owner.
    for (HWND top : std::vector<HWND>(g_topLevels)) {
        // The loop walks a copy because each nested destroy erases from g_topLevels. A handle in
        // the copy may be gone by the time it is reached, hence the null check.
        WindowRecord* other = Find(top);
        if (other != nullptr && other->owner == hwnd)
            DestroyWindowTree(top);
    }
    // Has to come before the widget is hidden: PassActivationOn acts only while this window still
    // holds the activation.
    if (rec->parent == nullptr)
        PassActivationOn(hwnd);
    if (rec->widget != nullptr)
        rec->widget->hide();
    if (g_capture == hwnd)
        ::ReleaseCapture();

    // The parent hears WM_DESTROY while its children still exist, and WM_NCDESTROY only after they
    // are gone. The child list is copied because each child removes itself from it.
    Dispatch(hwnd, WM_DESTROY, 0, 0);
    for (HWND childHwnd : std::vector<HWND>(rec->children))
        DestroyWindowTree(childHwnd);
    KillTimersOf(hwnd);
    // Done before WM_NCDESTROY, since MFC classes commonly delete their CWnd while handling that
    // message. Nothing after the message uses rec->wnd.
    if (rec->wnd != nullptr)
        WndAccessEndModal(*rec->wnd);
    Dispatch(hwnd, WM_NCDESTROY, 0, 0);
    if (rec->systemMenu != nullptr)
        ::DestroyMenu(rec->systemMenu);

    if (g_focus == hwnd)
        g_focus = nullptr;
    if (rec->parent != nullptr) {
        if (WindowRecord* parentRec = Find(rec->parent)) {
            auto& siblings = parentRec->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
        }
    } else {
        g_topLevels.erase(std::remove(g_topLevels.begin(), g_topLevels.end(), hwnd), g_topLevels.end());
    }
    // The widget pointer is saved and the record moved out under the lock, but dead is declared
    // outside that block. The record's destructor, which ends painting and handles the drawn
    // texts, therefore runs at the end of the function with the mutex released.
    QWidget* widget = rec->widget;
    std::unique_ptr<WindowRecord> dead;
    {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        auto it = g_records.find(reinterpret_cast<uintptr_t>(hwnd));
        dead = std::move(it->second);
        g_records.erase(it);
    }
    if (widget != nullptr) {
        g_widgetHandles.erase(widget);
        // Deferred because this call may come from one of the widget's own event handlers, which
        // must be able to return first.
        widget->deleteLater();
    }
    return true;
}

// ---- focus and capture ----

namespace
{

// A window that can be made the active one: shown, taking activation, not on its way out.
bool CanTakeActivation(HWND hwnd, bool enabledOnly)
{
    // With enabledOnly false a disabled window passes too. PassActivationOn uses that for the
    // owner, which may still be disabled when its modal dialog closes.
    WindowRecord* rec = Find(hwnd);
    return rec != nullptr && !rec->destroying && rec->parent == nullptr && rec->widget != nullptr &&
           rec->widget->isVisible() && (rec->style & WS_VISIBLE) != 0 &&
           (rec->exStyle & WS_EX_NOACTIVATE) == 0 && (!enabledOnly || (rec->style & WS_DISABLED) == 0);
}

} // namespace

HWND EnabledOwnedWindowOf(HWND root)
{
    const auto ownedByRoot = [root](HWND hwnd) {
        // Follows the whole chain of owners. If a dialog is owned by root and a message box by
        // that dialog, both qualify, and the reverse walk below returns the one created later,
        // provided it is shown and enabled.
        for (WindowRecord* rec = Find(hwnd); rec != nullptr && rec->owner != nullptr; rec = Find(rec->owner))
            if (rec->owner == root)
                return true;
        return false;
    };
    for (auto it = g_topLevels.rbegin(); it != g_topLevels.rend(); ++it)
        if (ownedByRoot(*it) && CanTakeActivation(*it, true))
            return *it;
    return nullptr;
}

void PassActivationOn(HWND leaving)
{
    WindowRecord* rec = Find(leaving);
    // Only Qt's offscreen platform needs this, as it has no window manager to choose the next
    // active window.
    if (rec == nullptr || rec->widget == nullptr ||
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    QWidget* active = QApplication::activeWindow();
    const bool holdsActivation =
        active == rec->widget || (rec->widget->windowHandle() != nullptr &&
                                  rec->widget->windowHandle() == QGuiApplication::focusWindow());
    if (!holdsActivation)
        return;
    // Its owner first, as the system does; else the latest shown window that takes input.
    HWND next = rec->owner != nullptr && CanTakeActivation(rec->owner, false) ? rec->owner : nullptr;
    // Skipped entirely when the owner was chosen, because next is part of the loop condition.
    // Otherwise the newest window is tried first.
    for (auto it = g_topLevels.rbegin(); next == nullptr && it != g_topLevels.rend(); ++it) {
        if (*it != leaving && CanTakeActivation(*it, true))
            next = *it;
    }
    // With no candidate next is null, Find returns null and the activation is left alone.
    WindowRecord* successor = Find(next);
    if (successor == nullptr)
        return;
    successor->widget->activateWindow();
    if (QApplication::activePopupWidget() == nullptr)
        QApplication::setActiveWindow(successor->widget);
}

HWND FocusWindow()
{
    return Find(g_focus) != nullptr ? g_focus : nullptr;
}

void SetFocusWindow(HWND hwnd)
{
    HWND old = FocusWindow();
    if (old == hwnd)
        return;
    // Stored before any message goes out, so handlers already see the new focus, and a nested call
    // for the same window returns at once.
    g_focus = hwnd;
    if (old != nullptr)
        Dispatch(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (g_focus != hwnd)
        return; // the kill-focus handler moved the focus elsewhere
    // A null hwnd ends here: the old window has been told, and there is no new one to tell. The
    // same exit serves when the WM_KILLFOCUS handler destroyed the target.
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr)
        return;
    if (rec->widget != nullptr && !rec->widget->hasFocus())
        rec->widget->setFocus(Qt::OtherFocusReason);
    Dispatch(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
}

HWND CaptureWindow()
{
    return Find(g_capture) != nullptr ? g_capture : nullptr;
}

void SetCaptureWindow(HWND hwnd)
{
    g_capture = hwnd;
}

// ---- system move and size of caption-less windows ----

bool StartSystemMoveOrSize(WindowRecord& rec, int hitTest)
{
    // A child can start the move as well; it is always the top-level window around it that moves
    // or resizes.
    HWND root = RootOf(rec.hwnd);
    WindowRecord* top = Find(root);
    if (top == nullptr || top->widget == nullptr)
        return false;
    QWindow* window = top->widget->windowHandle();
    // Qt has no window handle until the native window has been created, so a window that was never
    // shown may have nothing to move.
    if (window == nullptr)
        return false;
    if (hitTest == HTCAPTION)
        return window->startSystemMove();
    // Maps a hit code to the edges that follow the pointer: HTBOTTOMRIGHT drags the bottom and
    // right edges together. Codes not listed, such as HTCLIENT, start nothing and return false.
    static const struct {
        int hit;
        Qt::Edges edges;
    } edgeTable[] = {
        {HTLEFT, Qt::LeftEdge},
        {HTRIGHT, Qt::RightEdge},
        {HTTOP, Qt::TopEdge},
        {HTBOTTOM, Qt::BottomEdge},
        {HTTOPLEFT, Qt::TopEdge | Qt::LeftEdge},
        {HTTOPRIGHT, Qt::TopEdge | Qt::RightEdge},
        {HTBOTTOMLEFT, Qt::BottomEdge | Qt::LeftEdge},
        {HTBOTTOMRIGHT, Qt::BottomEdge | Qt::RightEdge},
    };
    for (const auto& e : edgeTable) {
        if (e.hit == hitTest)
            return window->startSystemResize(e.edges);
    }
    return false;
}

} // namespace platform::detail

using namespace platform::detail;

ATOM RegisterClass(const WNDCLASS* lpWndClass)
{
    if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr)
        return 0;
    // Called before the lock is taken, as FindClass locks the same mutex. Without it the table
    // would no longer be empty after the first registration, and the built-in classes would never
    // be added.
    FindClass(nullptr); // the built-in classes first
    std::lock_guard<std::mutex> lock(g_classMutex);
    WindowClassInfo info;
    info.name = lpWndClass->lpszClassName;
    info.style = lpWndClass->style;
    info.background = lpWndClass->hbrBackground;
    info.cursor = lpWndClass->hCursor;
    info.proc = lpWndClass->lpfnWndProc;
    if (!g_classes.emplace(info.name, info).second)
        return 0; // already registered, as the system refuses it
    // The result is the table size after insertion: with nine built-in classes, the first class
    // registered gets 10.
    return static_cast<ATOM>(g_classes.size());
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpClassName, WNDCLASS* lpWndClass)
{
    const WindowClassInfo* info = FindClass(lpClassName);
    if (info == nullptr || lpWndClass == nullptr)
        return FALSE;
    *lpWndClass = WNDCLASS{};
    lpWndClass->style = info->style;
    lpWndClass->hbrBackground = info->background;
    lpWndClass->hCursor = info->cursor;
    // Points into the class table, whose entries are never removed, so the caller need not copy
    // the name.
    lpWndClass->lpszClassName = info->name.c_str();
    return TRUE;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    char name[96];
    // The name is built from the arguments, so equal arguments give the same class. With 64-bit
    // pointers printed as 0x and 16 digits it takes at most 69 characters plus the terminator,
    // which fits in 96.
    snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
             static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    WNDCLASS wc;
    wc.style = nClassStyle;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = name;
    RegisterClass(&wc);
    // A repeated call has its registration refused, which is fine as the entry already exists. The
    // stored name is returned because the local buffer ends with this function.
    return FindClass(name)->name.c_str();
}

HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE, void* lpParam)
{
    // The menu argument doubles as the control id for child windows. With no CWnd passed, the
    // record creates its own.
    return CreateWindowRecord(nullptr, dwExStyle, lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight,
                              hWndParent, static_cast<UINT>(reinterpret_cast<uintptr_t>(hMenu)), lpParam);
}
