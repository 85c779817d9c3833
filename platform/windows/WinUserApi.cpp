// The free window functions and the CWnd members that are thin forms of them.

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unistd.h>

#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/system/Sync.h"
#include "platform/windows/ResourceInternal.h"
#include "platform/windows/WholeClientPaint.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

using namespace platform::detail;

namespace
{

// The task bar the program looks up to keep maximised windows clear of it. Its rectangle is
// the part of the primary screen that is not available to windows.
const HWND kTrayWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xFFFF0010));
// GetWindowRect and GetClientRect compare against this value before they look for a record, and
// answer with the primary screen's geometry.
const HWND kDesktopWindow = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xFFFF0020));

// The application object has to exist before Qt is asked for screens. The result may be null when
// there is no screen, so callers test it and fall back to fixed numbers.
QScreen* PrimaryScreen()
{
    EnsureApplication();
    return QGuiApplication::primaryScreen();
}

// RECT keeps its right and bottom edges just outside the area, while QRect::right() is the last
// column inside it. A 1920 by 1080 screen at 0,0 has right() 1919 but must give right 1920, so the
// edges are built from width and height.
RECT ToRect(const QRect& r)
{
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Finds the strip by comparing the available area with the whole screen, testing the bottom,
// right, top and left edges in that order; the first edge that differs wins. With a full height of
// 1080 and 1040 available, avail.bottom() is 1039 against 1079, which gives {0, 1040, 1920, 1080}.
RECT TrayRect()
{
    QScreen* screen = PrimaryScreen();
    if (screen == nullptr)
        return RECT{0, 0, 0, 0};
    QRect full = screen->geometry();
    QRect avail = screen->availableGeometry();
    if (avail.bottom() < full.bottom())
        return RECT{full.left(), avail.bottom() + 1, full.right() + 1, full.bottom() + 1};
    if (avail.right() < full.right())
        return RECT{avail.right() + 1, full.top(), full.right() + 1, full.bottom() + 1};
    if (avail.top() > full.top())
        return RECT{full.left(), full.top(), full.right() + 1, avail.top()};
    if (avail.left() > full.left())
        return RECT{full.left(), full.top(), avail.left(), full.bottom() + 1};
    // No task bar: an empty strip below the bottom edge keeps callers' arithmetic neutral.
    return RECT{full.left(), full.bottom() + 1, full.right() + 1, full.bottom() + 1};
}

// Walks from the window up through its parents and fails at the first one without WS_VISIBLE. It
// reads the style bits that ShowWindow keeps, not Qt's own idea of visibility, and it does not
// look at owners.
bool IsVisibleChain(HWND hwnd)
{
    for (WindowRecord* rec = Find(hwnd); rec != nullptr; rec = Find(rec->parent)) {
        if ((rec->style & WS_VISIBLE) == 0)
            return false;
        if (rec->parent == nullptr)
            break;
    }
    // The loop also ends at once for a handle that has no record, and that case must answer false.
    return Find(hwnd) != nullptr;
}

// Monitor handles are positions in this list, so a handle means the same monitor only as long as
// Qt's list of screens stays the same.
std::vector<QScreen*> Screens()
{
    EnsureApplication();
    auto list = QGuiApplication::screens();
    return std::vector<QScreen*>(list.begin(), list.end());
}

// One is added so that the first monitor does not get the null handle: index 0 becomes handle 1.
// GetMonitorInfo takes the one off again.
HMONITOR MonitorHandle(size_t index)
{
    return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(index + 1));
}

// The offset keeps the arrow, whose Qt value is 0, from becoming the null handle, and puts the
// handles above the range of integer resource names. ShowPointerOn subtracts the same 0x10000, so
// the two must change together.
HCURSOR CursorHandle(Qt::CursorShape shape)
{
    return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x10000 + shape));
}

// The handle last given to SetCursor, returned by GetCursor. SetWindowPointer changes a single
// widget and leaves this alone.
HCURSOR g_currentCursor = nullptr;

// Raising and grabbing need a window system; the headless platform has none to ask, and the
// layer routes captured input itself.
bool Headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Expects a top-level widget; both callers test isWindow() first and treat child widgets on their
// own.
void Activate(QWidget* w)
{
    if (!Headless()) {
        w->raise();
        w->activateWindow();
        return;
    }
    w->activateWindow();
    // Headless, a focus change that came while a pop-up was open is dropped, and asking again
    // for the window that already has the focus changes nothing: the window is made the active
    // one directly, as the window manager would.
    if (w->windowHandle() != nullptr && w->windowHandle() == QGuiApplication::focusWindow() &&
        QApplication::activeWindow() != w && QApplication::activePopupWidget() == nullptr)
        QApplication::setActiveWindow(w);
}

} // namespace

// ---- existence, messages ----

BOOL IsWindow(HWND hWnd)
{
    return IsLive(hWnd) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(hWnd, msg, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Post(hWnd, msg, wParam, lParam) ? TRUE : FALSE;
}

// Calls DefaultProc directly and not Dispatch, so the message is not sent to the window a second
// time. A handle with no record answers 0.
LRESULT DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* rec = Find(hWnd);
    return rec == nullptr ? 0 : DefaultProc(*rec, msg, wParam, lParam);
}

BOOL DestroyWindow(HWND hWnd)
{
    return DestroyWindowTree(hWnd) ? TRUE : FALSE;
}

// ---- visibility and placement ----

namespace
{

// A window manager stacks a window that names no owner by its own rules: a drop-down list shown
// without activation went under the active main window. Naming the owner's window as the one
// this window stands for keeps drop-downs, pop-ups and dialogs above their owner.
void KeepAboveOwner(const WindowRecord& rec)
{
    QWidget* w = rec.widget;
    // A notice stands above the window of the one it speaks for.
    const HWND above = rec.speaksFor != nullptr ? GetAncestor(rec.speaksFor, GA_ROOT) : rec.owner;
    WindowRecord* owner = above != nullptr ? Find(above) : nullptr;
    if (w == nullptr || !w->isWindow() || owner == nullptr || owner->widget == nullptr)
        return;
    (void)owner->widget->winId();
    (void)w->winId();
    // windowHandle() is null until a widget has a native window. The two winId() calls above force
    // one to exist, for the owner as well, so the link can be made before the first show.
    QWindow* mine = w->windowHandle();
    QWindow* theirs = owner->widget->windowHandle();
    if (mine != nullptr && theirs != nullptr && mine->transientParent() != theirs)
        mine->setTransientParent(theirs);
}

} // namespace

// Tells the window about the change, then updates the style bit, then the widget, and reports a
// changed size state last. The result is whether the window was visible before the call, not
// whether the call worked.
BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    // This is the window's own bit. A child whose parent is hidden still counts as visible here,
    // unlike in IsWindowVisible.
    BOOL wasVisible = (rec->style & WS_VISIBLE) != 0 ? TRUE : FALSE;
    QWidget* w = rec->widget;
    bool show = nCmdShow != SW_HIDE;
    // WM_SHOWWINDOW goes out only on a real change and before the style bit moves, so a handler
    // that asks still sees the old state.
    if (show != (wasVisible != FALSE))
        Dispatch(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The handler may have destroyed the window. The record is looked up again, and the widget
    // pointer taken earlier is not used unless the record is still there.
    rec = Find(hWnd);
    if (rec == nullptr)
        return wasVisible;
    if (!show) {
        // Activation is handed on while the window is still marked visible and shown; the style
        // bit and the widget change after it.
        if (w->isWindow())
            PassActivationOn(hWnd);
        rec->style &= ~WS_VISIBLE;
        w->hide();
        HideNoticesOf(hWnd);
        return wasVisible;
    }
    rec->style |= WS_VISIBLE;
    // Activation is refused either by the command or by WS_EX_NOACTIVATE in the window's extended
    // style; one of them is enough.
    bool activate = nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWNA &&
                    nCmdShow != SW_SHOWMINNOACTIVE && (rec->exStyle & WS_EX_NOACTIVATE) == 0;
    // Qt reads this attribute at the moment of showing, so it has to be set before any of the show
    // calls below. It is written both ways, or a window once shown without activation would keep
    // that behaviour.
    if (w->isWindow())
        w->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // The link to the owner's window is made before the show, so the window manager knows it when
    // it first places the window.
    KeepAboveOwner(*rec);
    // Kept for the comparison at the end. Commands that take the default branch, such as SW_SHOW
    // and SW_SHOWNA, do not touch showState and so report no size change from here.
    int oldState = rec->showState;
    switch (nCmdShow) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        rec->showState = SW_MINIMIZE;
        w->showMinimized();
        HideNoticesOf(hWnd);
        break;
    case SW_MAXIMIZE:
        rec->showState = SW_MAXIMIZE;
        w->showMaximized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        rec->showState = SW_SHOWNORMAL;
        w->showNormal();
        break;
    default:
        w->show();
        break;
    }
    // An activating show raises the window as part of Activate. An owned window shown without
    // activation is still raised, but the focus stays where it is.
    if (w->isWindow() && activate)
        Activate(w);
    else if (w->isWindow() && rec->owner != nullptr)
        w->raise();
    // A minimised window gets WM_SIZE with SIZE_MINIMIZED and no dimensions. The other states go
    // through NoteGeometry, after a new lookup, because the widget has a real size to report.
    if (oldState != rec->showState) {
        if (rec->showState == SW_MINIMIZE)
            Dispatch(hWnd, WM_SIZE, SIZE_MINIMIZED, 0);
        else if (WindowRecord* r = Find(hWnd))
            NoteGeometry(*r);
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hWnd)
{
    return IsVisibleChain(hWnd) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    return rec != nullptr && (rec->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

// Returns whether the window was disabled before the call, so a caller can put the old state back.
BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    BOOL wasDisabled = (rec->style & WS_DISABLED) != 0 ? TRUE : FALSE;
    // Nothing to do when the state is already the wanted one. Enabling an enabled window gives
    // true == true here, so it returns FALSE without sending WM_ENABLE.
    if ((bEnable != FALSE) == (wasDisabled == FALSE))
        return wasDisabled;
    if (bEnable)
        rec->style &= ~WS_DISABLED;
    else
        rec->style |= WS_DISABLED;
    // A disabled window takes no input, so it keeps no capture: a button pressed in an editor
    // that a box then disables would otherwise hold every click meant for the box.
    if (!bEnable && (GetCapture() == hWnd || IsChild(hWnd, GetCapture())))
        ReleaseCapture();
    // ReleaseCapture sends WM_CAPTURECHANGED, and its handler may destroy this window, so the
    // earlier record pointer cannot be relied on.
    rec = Find(hWnd);
    if (rec == nullptr)
        return wasDisabled;
    rec->widget->setEnabled(bEnable != FALSE);
    // Sent last, when the style bit and the widget already agree on the new state.
    Dispatch(hWnd, WM_ENABLE, bEnable, 0);
    return wasDisabled;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    // A negative width is taken as 0. The height goes through WindowHeightFor, as in SetWindowPos,
    // so both calls give a window the same height for the same request.
    rec->widget->setGeometry(x, y, std::max(nWidth, 0), WindowHeightFor(*rec, nHeight));
    NoteGeometry(*rec);
    // The record is looked up again after NoteGeometry; a window that has gone by then is not
    // invalidated.
    if (bRepaint && Find(hWnd) != nullptr)
        Invalidate(*Find(hWnd), nullptr, true);
    return TRUE;
}

// Position and size are first worked out in one rectangle and applied with a single setGeometry;
// stacking and visibility follow in that order.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    QWidget* w = rec->widget;
    QRect g = w->geometry();
    // Each flag leaves its half of the current geometry in place. With SWP_NOSIZE and x 10, y 20,
    // a window of 300 by 200 moves to 10,20 and keeps its size, whatever cx and cy hold.
    if ((uFlags & SWP_NOMOVE) == 0)
        g.moveTo(x, y);
    if ((uFlags & SWP_NOSIZE) == 0)
        g.setSize(QSize(std::max(cx, 0), WindowHeightFor(*rec, cy)));
    // A call that changes nothing skips NoteGeometry, so it reports no move or size.
    if (g != w->geometry()) {
        w->setGeometry(g);
        NoteGeometry(*rec);
    }
    // HWND_BOTTOM lowers the window and a handle with a record puts it beneath that window. Other
    // values, such as null for the top, raise it, except for a top-level window on the headless
    // platform.
    if ((uFlags & SWP_NOZORDER) == 0 && Find(hWnd) != nullptr) {
        if (hWndInsertAfter == HWND_BOTTOM)
            w->lower();
        else if (WindowRecord* after = Find(hWndInsertAfter); after != nullptr)
            w->stackUnder(after->widget);
        else if (!w->isWindow() || !Headless())
            w->raise();
    }
    // Goes through ShowWindow so that messages, style bit and owner link are handled there. If
    // both flags are given, showing wins.
    if ((uFlags & SWP_SHOWWINDOW) != 0)
        ShowWindow(hWnd, (uFlags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    else if ((uFlags & SWP_HIDEWINDOW) != 0)
        ShowWindow(hWnd, SW_HIDE);
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    if (lpRect == nullptr)
        return FALSE;
    if (hWnd == kTrayWindow) {
        *lpRect = TrayRect();
        return TRUE;
    }
    if (hWnd == kDesktopWindow) {
        QScreen* screen = PrimaryScreen();
        *lpRect = screen != nullptr ? ToRect(screen->geometry()) : RECT{0, 0, 0, 0};
        return TRUE;
    }
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    // The client origin and the widget's size make the rectangle, so a frame drawn by the window
    // manager is not counted. Origin 100,50 and a widget of 300 by 200 give {100, 50, 400, 250}.
    POINT origin = ClientOrigin(*rec);
    *lpRect = RECT{origin.x, origin.y, origin.x + rec->widget->width(), origin.y + rec->widget->height()};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    if (lpRect == nullptr)
        return FALSE;
    if (hWnd == kTrayWindow || hWnd == kDesktopWindow) {
        // The size is taken from the screen rectangle and moved to 0,0, since client coordinates
        // start at the window's own corner.
        RECT r{};
        GetWindowRect(hWnd, &r);
        *lpRect = RECT{0, 0, r.right - r.left, r.bottom - r.top};
        return TRUE;
    }
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    *lpRect = RECT{0, 0, rec->widget->width(), rec->widget->height()};
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr || lpPoint == nullptr)
        return FALSE;
    POINT origin = ClientOrigin(*rec);
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
    return TRUE;
}

// The exact inverse of ClientToScreen: both use ClientOrigin, so a point taken there and back is
// unchanged while the window stays put.
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr || lpPoint == nullptr)
        return FALSE;
    POINT origin = ClientOrigin(*rec);
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

// Shifts the points by the difference of the two client origins. A handle without a record, null
// included, counts as the screen with origin 0,0. From a window at 100,50 to one at 30,20 the
// shift is 70,30, so the point 5,5 becomes 75,35.
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints)
{
    POINT from{0, 0};
    POINT to{0, 0};
    if (WindowRecord* rec = Find(hWndFrom))
        from = ClientOrigin(*rec);
    if (WindowRecord* rec = Find(hWndTo))
        to = ClientOrigin(*rec);
    int dx = from.x - to.x;
    int dy = from.y - to.y;
    for (UINT i = 0; i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    // The shift is packed with dx in the low word and dy in the high word. A negative value keeps
    // its low 16 bits, so -1 becomes 0xFFFF and must be read back as a signed short.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// Reads the state recorded by ShowWindow and does not ask the widget; IsZoomed does the same.
BOOL IsIconic(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    return rec != nullptr && rec->showState == SW_MINIMIZE ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    return rec != nullptr && rec->showState == SW_MAXIMIZE ? TRUE : FALSE;
}

BOOL BringWindowToTop(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    if (rec->widget->isWindow())
        Activate(rec->widget);
    else
        rec->widget->raise();
    return TRUE;
}

// A child cannot be activated by itself, so the request goes to the top-level window that holds
// it.
BOOL SetForegroundWindow(HWND hWnd)
{
    return BringWindowToTop(GetAncestor(hWnd, GA_ROOT));
}

// Qt knows the active window of this application only. While another program has the focus the
// result is null, and so is that of GetForegroundWindow.
HWND GetActiveWindow()
{
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? HwndOfWidget(active) : nullptr;
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

HWND GetDesktopWindow()
{
    return kDesktopWindow;
}

// ---- relations ----

HWND GetParent(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return nullptr;
    // As the system does: a child's parent, or else a pop-up's owner.
    return rec->parent != nullptr ? rec->parent : rec->owner;
}

// Climbs by looking records up again at each step, and stops at the last ancestor that still has
// one.
HWND GetAncestor(HWND hWnd, UINT gaFlags)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return nullptr;
    // Gives the parent alone, so a top-level window answers null. GetParent differs here by
    // falling back to the owner.
    if (gaFlags == GA_PARENT)
        return rec->parent;
    while (rec->parent != nullptr && Find(rec->parent) != nullptr)
        rec = Find(rec->parent);
    // Owners are followed only after the top of the parent chain is reached, so a control in an
    // owned dialog first climbs to the dialog and then to the dialog's owner.
    if (gaFlags == GA_ROOTOWNER) {
        while (rec->owner != nullptr && Find(rec->owner) != nullptr)
            rec = Find(rec->owner);
    }
    return rec->hwnd;
}

HWND GetWindow(HWND hWnd, UINT uCmd)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return nullptr;
    if (uCmd == GW_CHILD)
        return rec->children.empty() ? nullptr : rec->children.front();
    if (uCmd == GW_OWNER)
        return rec->owner;
    // Children are ordered by their parent's list and top-level windows by the global one.
    // SetWindowPos does not rearrange these lists, so next and previous follow list order and not
    // the stacking on screen.
    const std::vector<HWND>& siblings =
        rec->parent != nullptr ? Find(rec->parent)->children : TopLevelWindows();
    auto it = std::find(siblings.begin(), siblings.end(), hWnd);
    if (it == siblings.end())
        return nullptr;
    // From here the list holds at least this window, so front() and back() are valid. The ends are
    // tested before stepping, and give null.
    switch (uCmd) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == siblings.begin() ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

// Looks at direct children only and returns the first match, so with duplicate ids the later ones
// cannot be reached this way. The id is compared as unsigned: -1 matches a stored 0xFFFFFFFF.
HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    WindowRecord* rec = Find(hDlg);
    if (rec == nullptr)
        return nullptr;
    for (HWND child : rec->children) {
        WindowRecord* c = Find(child);
        if (c != nullptr && c->id == static_cast<UINT>(nIDDlgItem))
            return child;
    }
    return nullptr;
}

// An unknown window also answers 0, so 0 alone does not prove that the window exists.
int GetDlgCtrlID(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    return rec == nullptr ? 0 : static_cast<int>(rec->id);
}

// Climbs from hWnd towards the top and so accepts a descendant at any depth. A window is not its
// own child, and being owned does not count.
BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    for (WindowRecord* rec = Find(hWnd); rec != nullptr && rec->parent != nullptr; rec = Find(rec->parent)) {
        if (rec->parent == hWndParent)
            return TRUE;
    }
    return FALSE;
}

// ---- focus and capture ----

HWND GetFocus()
{
    return FocusWindow();
}

// Returns the previous holder of the focus, read before the change. Null is accepted and passed on
// to take the focus away; a non-null handle without a record changes nothing and returns null.
HWND SetFocus(HWND hWnd)
{
    HWND old = FocusWindow();
    if (hWnd != nullptr && Find(hWnd) == nullptr)
        return nullptr;
    SetFocusWindow(hWnd);
    return old;
}

HWND GetCapture()
{
    return CaptureWindow();
}

HWND SetCapture(HWND hWnd)
{
    HWND old = CaptureWindow();
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return old;
    // Capturing again for the same window must not tell it that it lost the capture.
    if (old == hWnd)
        return old;
    // The new holder is recorded before the old one is told, so a WM_CAPTURECHANGED handler that
    // calls GetCapture already sees the new window.
    SetCaptureWindow(hWnd);
    if (old != nullptr)
        Dispatch(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    // The handler may have destroyed the new window, hence the lookup. Qt can grab the mouse only
    // for a visible widget; without the grab the recorded holder still stands.
    if (WindowRecord* r = Find(hWnd); r != nullptr && r->widget->isVisible() && !Headless())
        r->widget->grabMouse();
    return old;
}

BOOL ReleaseCapture()
{
    HWND old = CaptureWindow();
    // Cleared before the message goes out. A handler that itself calls ReleaseCapture then finds
    // no holder, and the two do not call each other without end.
    SetCaptureWindow(nullptr);
    if (old != nullptr) {
        // The grab is given back only if this widget has it, because SetCapture may have recorded
        // the window without grabbing.
        if (WindowRecord* rec = Find(old); rec != nullptr && QWidget::mouseGrabber() == rec->widget)
            rec->widget->releaseMouse();
        Dispatch(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

// ---- text, styles ----

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    if (Find(hWnd) == nullptr)
        return FALSE;
    // The text is changed through WM_SETTEXT, so a window's own handler takes part. A null string
    // is sent as an empty one.
    return static_cast<BOOL>(
        Dispatch(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString != nullptr ? lpString : "")));
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    if (lpString == nullptr || nMaxCount <= 0)
        return 0;
    std::string text = TextOf(hWnd);
    // One place is kept for the terminator: a buffer of 5 takes at most 4 bytes of the text. The
    // return value is the number of bytes copied, without the terminator.
    size_t n = std::min(text.size(), static_cast<size_t>(nMaxCount - 1));
    std::memcpy(lpString, text.data(), n);
    lpString[n] = '\0';
    return static_cast<int>(n);
}

int GetWindowTextA(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    return GetWindowText(hWnd, lpString, nMaxCount);
}

// Counts bytes of the GBK text, so a two-byte character counts as 2. InternalGetWindowText counts
// UTF-16 units, and its lengths can differ for the same window.
int GetWindowTextLength(HWND hWnd)
{
    return static_cast<int>(TextOf(hWnd).size());
}

int InternalGetWindowText(HWND hWnd, LPWSTR pString, int cchMaxCount)
{
    if (pString == nullptr || cchMaxCount <= 0)
        return 0;
    // The stored text is GBK and is converted as a whole before it is cut, so the limit below
    // applies to UTF-16 units and not to GBK bytes.
    std::u16string text = platform::GbkToUtf16String(TextOf(hWnd));
    size_t n = std::min(text.size(), static_cast<size_t>(cchMaxCount - 1));
    std::memcpy(pString, text.data(), n * sizeof(char16_t));
    pString[n] = u'\0';
    return static_cast<int>(n);
}

LONG GetWindowLong(HWND hWnd, int nIndex)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return 0;
    switch (nIndex) {
    case GWL_STYLE:
        return static_cast<LONG>(rec->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(rec->exStyle);
    case GWL_ID:
        return static_cast<LONG>(rec->id);
    default:
        return 0;
    }
}

LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return 0;
    // Read before the switch, since the old value is the result. An index that is not handled
    // stores nothing and returns 0.
    LONG old = GetWindowLong(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE: {
        // Visible and disabled are kept from the current style, because ShowWindow and
        // EnableWindow change those bits together with the widget. Writing a style without
        // WS_VISIBLE to a shown window therefore leaves it shown and still marked visible.
        DWORD keep = rec->style & (WS_VISIBLE | WS_DISABLED);
        rec->style = (static_cast<DWORD>(dwNewLong) & ~(WS_VISIBLE | WS_DISABLED)) | keep;
        break;
    }
    case GWL_EXSTYLE:
        // Only the record changes here. A new WS_EX_NOACTIVATE, for example, takes effect when
        // ShowWindow next reads it.
        rec->exStyle = static_cast<DWORD>(dwNewLong);
        break;
    case GWL_ID:
        rec->id = static_cast<UINT>(dwNewLong);
        break;
    default:
        break;
    }
    return old;
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    WindowRecord* rec = Find(hWnd);
    if (hWnd == kTrayWindow) {
        strcpy_s(lpClassName, static_cast<size_t>(nMaxCount), "Shell_TrayWnd");
        return static_cast<int>(std::strlen(lpClassName));
    }
    if (rec == nullptr || lpClassName == nullptr || nMaxCount <= 0)
        return 0;
    strcpy_s(lpClassName, static_cast<size_t>(nMaxCount), rec->cls->name.c_str());
    return static_cast<int>(std::strlen(lpClassName));
}

HWND FindWindow(LPCTSTR lpClassName, LPCTSTR lpWindowName)
{
    // A null title matches any window, while an empty one matches only windows whose text is
    // empty. For the task bar class both are accepted.
    bool anyTitle = lpWindowName == nullptr;
    if (lpClassName != nullptr && _stricmp(lpClassName, "Shell_TrayWnd") == 0)
        return anyTitle || *lpWindowName == '\0' ? kTrayWindow : nullptr;
    // The first match in list order wins. Class names are compared without regard to case, titles
    // exactly and against the text held in the record.
    for (HWND top : TopLevelWindows()) {
        WindowRecord* rec = Find(top);
        if (rec == nullptr)
            continue;
        if (lpClassName != nullptr && _stricmp(lpClassName, rec->cls->name.c_str()) != 0)
            continue;
        if (!anyTitle && rec->text != lpWindowName)
            continue;
        return top;
    }
    return nullptr;
}

HWND FindWindowA(LPCTSTR lpClassName, LPCTSTR lpWindowName)
{
    return FindWindow(lpClassName, lpWindowName);
}

// The callback ends the walk by returning zero, which makes the result FALSE. The task bar handle
// is reported after the real windows, and its callback's answer is the final result.
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    for (HWND top : TopLevelWindows()) {
        if (Find(top) != nullptr && !lpEnumFunc(top, lParam))
            return FALSE;
    }
    return lpEnumFunc(kTrayWindow, lParam);
}

// Each live window, and the task bar handle too, is reported as belonging to this process and to
// its user interface thread.
DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId)
{
    if (!IsLive(hWnd) && hWnd != kTrayWindow)
        return 0;
    if (lpdwProcessId != nullptr)
        *lpdwProcessId = static_cast<DWORD>(getpid());
    return UiThreadId();
}

// ---- painting ----

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    Invalidate(*rec, lpRect, bErase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT lpRect)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    Validate(*rec, lpRect);
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    // A window that is hidden, or has a hidden ancestor, is not painted, but the call still
    // succeeds.
    if (IsVisibleChain(hWnd))
        PaintNow(*rec);
    return TRUE;
}

// The region argument is ignored; the area is given by the rectangle alone. Marking comes first
// for the whole tree and painting afterwards.
BOOL RedrawWindow(HWND hWnd, LPCRECT lprcUpdate, HRGN, UINT flags)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return FALSE;
    if ((flags & RDW_INVALIDATE) != 0)
        Invalidate(*rec, lprcUpdate, (flags & RDW_ERASE) != 0);
    if ((flags & RDW_VALIDATE) != 0)
        Validate(*rec, lprcUpdate);
    if ((flags & RDW_ALLCHILDREN) != 0) {
        // The immediate-update flag is removed for the children, so nothing is painted until the
        // marking is finished. A null rectangle is passed because lprcUpdate is in this window's
        // coordinates, not the child's. The list is copied in case it changes during the calls.
        for (HWND child : std::vector<HWND>(rec->children))
            RedrawWindow(child, nullptr, nullptr, flags & ~RDW_UPDATENOW);
    }
    if ((flags & RDW_UPDATENOW) != 0) {
        UpdateWindow(hWnd);
        if ((flags & RDW_ALLCHILDREN) != 0) {
            // Painting runs the window's own code, which may destroy it or change its children, so
            // both the record and the list are fetched again.
            if (WindowRecord* r = Find(hWnd)) {
                for (HWND child : std::vector<HWND>(r->children))
                    UpdateWindow(child);
            }
        }
    }
    return TRUE;
}

// ---- hover, keys, cursor ----

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    if (lpEventTrack == nullptr)
        return FALSE;
    WindowRecord* rec = Find(lpEventTrack->hwndTrack);
    if (rec == nullptr)
        return FALSE;
    // Only hover and leave are kept in the record; the cancel flag selects what to do with them
    // and is not stored.
    DWORD flags = lpEventTrack->dwFlags & (TME_HOVER | TME_LEAVE);
    // Cancelling clears just the kinds named in the request, so leave tracking can go on after
    // hover tracking is dropped.
    if ((lpEventTrack->dwFlags & TME_CANCEL) != 0) {
        rec->trackFlags &= ~flags;
        if ((flags & TME_HOVER) != 0)
            KillInternalTimer(rec->hwnd, 1);
        return TRUE;
    }
    rec->trackFlags |= flags;
    if ((flags & TME_HOVER) != 0) {
        // HOVER_DEFAULT is a marker and not a time, and is replaced by 400 milliseconds.
        rec->hoverTime = lpEventTrack->dwHoverTime == HOVER_DEFAULT ? 400u : lpEventTrack->dwHoverTime;
        POINT pt{};
        GetCursorPos(&pt);
        ScreenToClient(rec->hwnd, &pt);
        HWND hwnd = rec->hwnd;
        // The position is taken when tracking starts, in client coordinates, and the hover message
        // reports that point and not the one at which the timer fires.
        LPARAM point = MAKELPARAM(pt.x, pt.y);
        // The callback keeps the handle and not the record, because the window may be gone when
        // the time is up. Clearing the flag before posting makes it one message per request: a
        // further tick finds the flag off and returns.
        SetInternalTimer(hwnd, 1, rec->hoverTime, [hwnd, point] {
            WindowRecord* r = Find(hwnd);
            if (r == nullptr || (r->trackFlags & TME_HOVER) == 0)
                return;
            r->trackFlags &= ~TME_HOVER;
            Post(hwnd, WM_MOUSEHOVER, 0, point);
        });
    }
    return TRUE;
}

SHORT GetKeyState(int nVirtKey)
{
    EnsureApplication();
    // The state that goes with the input being handled, as the system keeps it per message.
    Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    // Modifiers noted with the input being handled are added to what Qt reports, so a key counts
    // as down if either source says so.
    if ((InputModifiers() & MK_SHIFT) != 0)
        mods |= Qt::ShiftModifier;
    if ((InputModifiers() & MK_CONTROL) != 0)
        mods |= Qt::ControlModifier;
    Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    bool down = false;
    // Left and right keys are not told apart: VK_LSHIFT and VK_RSHIFT both answer for either
    // Shift. Keys not listed here are reported as up.
    switch (nVirtKey) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
        down = (mods & Qt::ShiftModifier) != 0;
        break;
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
        down = (mods & Qt::ControlModifier) != 0;
        break;
    case VK_MENU:
        down = (mods & Qt::AltModifier) != 0;
        break;
    case VK_LBUTTON:
        down = (buttons & Qt::LeftButton) != 0;
        break;
    case VK_RBUTTON:
        down = (buttons & Qt::RightButton) != 0;
        break;
    case VK_MBUTTON:
        down = (buttons & Qt::MiddleButton) != 0;
        break;
    default:
        break;
    }
    // Only the high bit is used, which makes the SHORT negative, so callers may test for less than
    // 0 or for 0x8000. The toggle bit is not set.
    return down ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int vKey)
{
    return GetKeyState(vKey);
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (lpPoint == nullptr)
        return FALSE;
    EnsureApplication();
    // A noted position takes precedence over Qt's, which is asked only when none has been noted.
    if (platform::detail::LastCursorPoint(*lpPoint))
        return TRUE;
    QPoint p = QCursor::pos();
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    EnsureApplication();
    QCursor::setPos(x, y);
    // GetCursorPos prefers the noted point, so without this line it would go on returning an older
    // one after the pointer was moved.
    platform::detail::NoteCursorPoint(x, y);
    return TRUE;
}

namespace platform::detail
{

namespace
{

// A flag of its own is needed because the packed value 0 is also a real position, the corner 0,0.
std::atomic<bool> g_cursorNoted{false};
// Both coordinates share one atomic value, so a reader on another thread cannot get x from one
// position and y from another.
std::atomic<long long> g_cursorPoint{0};

} // namespace

void NoteCursorPoint(int x, int y)
{
    // x goes in the upper 32 bits and y in the lower. y is made unsigned first, or a negative y
    // would spread its sign over x: for x 5 and y -2 the halves are 5 and 0xFFFFFFFE.
    g_cursorPoint = (static_cast<long long>(x) << 32) | static_cast<unsigned int>(y);
    // Set after the point is stored, so a reader that sees the flag also finds a position.
    g_cursorNoted = true;
}

bool LastCursorPoint(POINT& point)
{
    if (!g_cursorNoted)
        return false;
    const long long packed = g_cursorPoint;
    // The shift brings x back with its sign, and the lower half is cut to 32 bits before it
    // becomes a signed y: 0xFFFFFFFE is -2 again.
    point = POINT{static_cast<int>(packed >> 32), static_cast<int>(static_cast<unsigned int>(packed))};
    return true;
}

} // namespace platform::detail

HCURSOR LoadCursor(HINSTANCE, LPCTSTR lpCursorName)
{
    static const struct {
        uintptr_t id;
        Qt::CursorShape shape;
    } table[] = {
        {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},        {32514, Qt::WaitCursor},
        {32515, Qt::CrossCursor},     {32642, Qt::SizeFDiagCursor},    {32643, Qt::SizeBDiagCursor},
        {32644, Qt::SizeHorCursor},   {32645, Qt::SizeVerCursor},      {32646, Qt::SizeAllCursor},
        {32648, Qt::ForbiddenCursor}, {32649, Qt::PointingHandCursor},
    };
    // A value that is not a small integer is a pointer to a name, and is looked up among the
    // cursor resources instead of in the table.
    if (!IS_INTRESOURCE(lpCursorName))
        return FindCursorResource(lpCursorName);
    for (const auto& c : table) {
        if (c.id == reinterpret_cast<uintptr_t>(lpCursorName))
            return CursorHandle(c.shape);
    }
    // An integer that is not in the table gives null, which ShowPointerOn later treats as the
    // widget's own pointer.
    return nullptr;
}

// The widget shows the pointer: a resource's picture, a standard shape, or (null, unknown) its own.
static void ShowPointerOn(QWidget& widget, HCURSOR pointer)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(pointer);
    QCursor drawn;
    // Resource cursors are asked about first; only a handle that is not one of them is tested
    // against the range made by CursorHandle. 0x10000 is thus the arrow, and a value outside the
    // range removes the widget's cursor.
    if (CursorOfResource(pointer, &drawn))
        widget.setCursor(drawn);
    else if (value >= 0x10000 && value <= 0x10000 + Qt::LastCursor)
        widget.setCursor(static_cast<Qt::CursorShape>(value - 0x10000));
    else
        widget.unsetCursor();
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    // The old handle is saved before it is replaced, so callers can restore it, and the new one is
    // remembered even when no widget lies under the pointer.
    HCURSOR old = g_currentCursor;
    g_currentCursor = hCursor;
    EnsureApplication();
    // Applied at once to the window under the pointer, as the system cursor is.
    if (QWidget* under = QApplication::widgetAt(QCursor::pos()))
        ShowPointerOn(*under, hCursor);
    return old;
}

namespace platform
{

void SetWindowPointer(HWND hwnd, HCURSOR pointer)
{
    detail::WindowRecord* rec = detail::Find(hwnd);
    if (rec != nullptr && rec->widget != nullptr)
        ShowPointerOn(*rec->widget, pointer);
}

HCURSOR WindowPointer(HWND hwnd)
{
    detail::WindowRecord* rec = detail::Find(hwnd);
    // The attribute tells a cursor set on this widget from one it merely inherits; an inherited
    // one is reported as null.
    if (rec == nullptr || rec->widget == nullptr || !rec->widget->testAttribute(Qt::WA_SetCursor))
        return nullptr;
    // Rebuilt with the same offset that ShowPointerOn removes, so a standard shape set through
    // SetWindowPointer comes back as the same handle.
    return CursorHandle(rec->widget->cursor().shape());
}

} // namespace platform

HCURSOR GetCursor()
{
    return g_currentCursor;
}

BOOL MessageBeep(UINT)
{
    EnsureApplication();
    QApplication::beep();
    return TRUE;
}

UINT GetDoubleClickTime()
{
    EnsureApplication();
    return static_cast<UINT>(QApplication::doubleClickInterval());
}

// ---- screen and monitors ----

int GetSystemMetrics(int nIndex)
{
    QScreen* screen = PrimaryScreen();
    // Without a screen the metrics describe a 1024 by 768 display, so layout code does not get a
    // size of zero. SystemParametersInfo falls back to the same size.
    QRect full = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    QRect avail = screen != nullptr ? screen->availableGeometry() : full;
    switch (nIndex) {
    case SM_CXSCREEN:
        return full.width();
    case SM_CYSCREEN:
        return full.height();
    case SM_CXFULLSCREEN:
        return avail.width();
    case SM_CYFULLSCREEN:
        return avail.height();
    case SM_CXVIRTUALSCREEN:
        return screen != nullptr ? screen->virtualGeometry().width() : full.width();
    case SM_CYVIRTUALSCREEN:
        return screen != nullptr ? screen->virtualGeometry().height() : full.height();
    // From here on most sizes are fixed numbers that do not follow the desktop's theme or scaling.
    // An index not listed gives 0.
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CYMENU:
        return 20;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CMONITORS:
        return static_cast<int>(Screens().size());
    default:
        return 0;
    }
}

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    // The work area is the one setting answered. For other actions the call fails and leaves the
    // caller's buffer as it was.
    if (uiAction != SPI_GETWORKAREA || pvParam == nullptr)
        return FALSE;
    QScreen* screen = PrimaryScreen();
    *static_cast<RECT*>(pvParam) =
        screen != nullptr ? ToRect(screen->availableGeometry()) : RECT{0, 0, 1024, 768};
    return TRUE;
}

// Returns the monitor that contains the point; the flags matter only when none does. Otherwise the
// nearest is found by squared distance to each screen's edges.
HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags)
{
    std::vector<QScreen*> screens = Screens();
    size_t best = 0;
    long long bestDistance = -1;
    for (size_t i = 0; i < screens.size(); ++i) {
        QRect g = screens[i]->geometry();
        if (g.contains(pt.x, pt.y))
            return MonitorHandle(i);
        // The distance is 0 along an axis where the point is within the screen's span. For two
        // 1920 by 1080 screens side by side and the point 2000,1200, the first gives 81 and 121,
        // in all 21202, and the second 0 and 121, in all 14641, so handle 2 is returned.
        long long dx = pt.x < g.left() ? g.left() - pt.x : pt.x > g.right() ? pt.x - g.right() : 0;
        long long dy = pt.y < g.top() ? g.top() - pt.y : pt.y > g.bottom() ? pt.y - g.bottom() : 0;
        long long d = dx * dx + dy * dy;
        // -1 marks that nothing has been measured yet. The strict comparison keeps the earlier
        // screen when two are equally far away.
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (screens.empty() || dwFlags == MONITOR_DEFAULTTONULL)
        return nullptr;
    // Relies on Qt listing the primary screen first.
    if (dwFlags == MONITOR_DEFAULTTOPRIMARY)
        return MonitorHandle(0);
    return MonitorHandle(best);
}

HMONITOR MonitorFromRect(LPCRECT lprc, DWORD dwFlags)
{
    if (lprc == nullptr)
        return nullptr;
    // The centre alone decides, not the larger overlap. A rectangle from x 1800 to 2200 has its
    // centre at 2000 and belongs to a second screen that starts at 1920.
    POINT centre{(lprc->left + lprc->right) / 2, (lprc->top + lprc->bottom) / 2};
    return MonitorFromPoint(centre, dwFlags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags)
{
    RECT r{};
    // A window without a rectangle has no position to judge by, so the first monitor is given
    // unless the caller asked for null.
    if (!GetWindowRect(hwnd, &r))
        return dwFlags == MONITOR_DEFAULTTONULL ? nullptr : MonitorHandle(0);
    return MonitorFromRect(&r, dwFlags);
}

BOOL GetMonitorInfo(HMONITOR hMonitor, LPMONITORINFO lpmi)
{
    std::vector<QScreen*> screens = Screens();
    size_t index = static_cast<size_t>(reinterpret_cast<uintptr_t>(hMonitor));
    // Handles count from 1, so 0 is invalid. A handle above the current number of screens, as
    // after a monitor is removed, fails here and does not index past the list.
    if (lpmi == nullptr || index == 0 || index > screens.size())
        return FALSE;
    QScreen* screen = screens[index - 1];
    lpmi->rcMonitor = ToRect(screen->geometry());
    lpmi->rcWork = ToRect(screen->availableGeometry());
    lpmi->dwFlags = screen == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

// The palette is fixed and does not follow the desktop's theme. Indexes that are not listed get
// the button face grey.
DWORD GetSysColor(int nIndex)
{
    switch (nIndex) {
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    default:
        return RGB(240, 240, 240);
    }
}

// ---- CWnd members over the free functions ----

BOOL CWnd::ShowWindow(int nCmdShow)
{
    // The leading :: matters here and in the members below: without it the name would find the
    // member itself and not the free function.
    return ::ShowWindow(m_hWnd, nCmdShow);
}
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
// Turns the right and bottom edges into a size: {10, 20, 110, 70} becomes 100 by 50 at 10,20. The
// rectangle must not be null.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                 lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // The special insert-after handles (HWND_TOP...) arrive cast to CWnd pointers.
    HWND after = reinterpret_cast<HWND>(const_cast<CWnd*>(pWndInsertAfter));
    if (Find(after) == nullptr && pWndInsertAfter != nullptr &&
        reinterpret_cast<uintptr_t>(pWndInsertAfter) > 0x10)
        after = pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}
void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}
void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}
void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}
// A RECT is laid out as two points one after the other, left and top, then right and bottom, so
// each corner can be converted in place as a POINT.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}
void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo != nullptr ? pwndTo->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(lpRect),
                      2);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo != nullptr ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}
// Picks an area, places the window in the middle of it and, for a top-level window, pulls the
// result back onto the monitor. Size, stacking and activation stay as they are.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    WindowRecord* rec = Find(m_hWnd);
    if (rec == nullptr)
        return;
    RECT area{};
    HWND over = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd
                : rec->parent != nullptr   ? rec->parent
                                           : rec->owner;
    // A child is placed in its parent's client area, in the parent's coordinates. A top-level
    // window uses screen coordinates: the rectangle of the window it is centred over if that is
    // visible, or else the work area.
    if (rec->parent != nullptr) {
        ::GetClientRect(rec->parent, &area);
    } else if (over != nullptr && ::IsWindowVisible(over)) {
        ::GetWindowRect(over, &area);
    } else {
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    }
    // A child centred over some other window needs that window's rectangle in its own parent's
    // coordinates, because child positions are measured from there.
    if (rec->parent != nullptr && over != rec->parent) {
        ::GetWindowRect(over, &area);
        ::ScreenToClient(rec->parent, reinterpret_cast<LPPOINT>(&area.left));
        ::ScreenToClient(rec->parent, reinterpret_cast<LPPOINT>(&area.right));
    }
    int w = rec->widget->width();
    int h = rec->widget->height();
    // For the area {100, 100, 500, 400} and a window of 200 by 100 this gives x = 100 + (400 -
    // 200) / 2 = 200 and y = 100 + (300 - 100) / 2 = 200.
    int x = area.left + (area.right - area.left - w) / 2;
    int y = area.top + (area.bottom - area.top - h) / 2;
    if (rec->parent == nullptr) {
        // A top-level window centred on a small owner (or one near an edge) stays inside the
        // work area of the monitor it lands on, its top-left corner first.
        RECT target{x, y, x + w, y + h};
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        if (GetMonitorInfo(MonitorFromRect(&target, MONITOR_DEFAULTTONEAREST), &info)) {
            // The left limit is applied last so that it wins when the window is too wide. With a
            // work area from 0 to 1920 and a width of 2000, min gives at most -80 and max brings
            // it back to 0.
            x = std::max(std::min(x, info.rcWork.right - w), info.rcWork.left);
            y = std::max(std::min(y, info.rcWork.bottom - h), info.rcWork.top);
        }
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
BOOL CWnd::BringWindowToTop()
{
    return ::BringWindowToTop(m_hWnd);
}
BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}
CWnd* CWnd::SetActiveWindow()
{
    // Read before the window is brought up, since afterwards the active window may already be this
    // one.
    CWnd* old = FromHandle(::GetActiveWindow());
    ::BringWindowToTop(m_hWnd);
    return old;
}
BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}
void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect)
{
    ::ValidateRect(m_hWnd, lpRect);
}
void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}
void CWnd::SetRedraw(BOOL bRedraw)
{
    if (WindowRecord* rec = Find(m_hWnd)) {
        rec->redraw = bRedraw != FALSE;
        // Qt stops painting the widget and its children while updates are off, and schedules a
        // repaint when they are turned on again.
        rec->widget->setUpdatesEnabled(rec->redraw);
    }
}
void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ::SetWindowText(m_hWnd, lpszString);
}
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const
{
    // Takes the whole text with no buffer limit, unlike the overload above.
    rString = CString(TextOf(m_hWnd));
}
int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLength(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::IsWindow() const
{
    return ::IsWindow(m_hWnd);
}
CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    WindowRecord* rec = Find(m_hWnd);
    WindowRecord* next = pWndNewParent != nullptr ? Find(pWndNewParent->m_hWnd) : nullptr;
    // Works only for a window that already has a parent, and only with a live new one. A top-level
    // window or a null new parent leaves everything unchanged and returns null.
    if (rec == nullptr || next == nullptr || rec->parent == nullptr)
        return nullptr;
    CWnd* old = FromHandle(rec->parent);
    // Removed from the old list first, or GetDlgItem and GetWindow would still find the window
    // under its former parent.
    if (WindowRecord* prev = Find(rec->parent)) {
        auto& list = prev->children;
        list.erase(std::remove(list.begin(), list.end(), m_hWnd), list.end());
    }
    // Appended, so the window becomes the last sibling in the order used by GetWindow.
    next->children.push_back(m_hWnd);
    rec->parent = next->hwnd;
    // Qt hides a widget when its parent changes, so its visibility is read first and put back
    // afterwards. It is asked relative to the parent, so a child in a hidden parent still counts
    // as shown.
    bool visible = rec->widget->isVisibleTo(rec->widget->parentWidget());
    rec->widget->setParent(next->widget);
    rec->widget->setVisible(visible);
    return old;
}
CWnd* CWnd::GetOwner() const
{
    WindowRecord* rec = Find(m_hWnd);
    // The owner comes first and the parent is the fallback, the reverse of the order in the free
    // GetParent.
    return rec == nullptr ? nullptr : FromHandle(rec->owner != nullptr ? rec->owner : rec->parent);
}
void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // Only the record changes; the native windows are linked when ShowWindow next calls
    // KeepAboveOwner.
    if (WindowRecord* rec = Find(m_hWnd))
        rec->owner = pOwnerWnd != nullptr ? pOwnerWnd->m_hWnd : nullptr;
}
CWnd* CWnd::GetTopLevelParent() const
{
    // Stops at the top of the parent chain and does not go on to owners, so for a control in an
    // owned dialog it gives the dialog.
    return FromHandle(GetAncestor(m_hWnd, GA_ROOT));
}
CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}
int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int nID)
{
    // The result is the previous id, as SetWindowLong returns the old value.
    return static_cast<int>(SetWindowLong(m_hWnd, GWL_ID, nID));
}
CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return pWnd != nullptr && ::IsChild(m_hWnd, pWnd->m_hWnd);
}
CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}
CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}
CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}
CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszString);
}
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString = CString(TextOf(::GetDlgItem(m_hWnd, nID)));
    return rString.GetLength();
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    char buffer[32];
    // The same bits print differently: 0xFFFFFFFF is written as -1 when signed and as 4294967295
    // when not.
    if (bSigned)
        snprintf(buffer, sizeof buffer, "%d", static_cast<int>(nValue));
    else
        snprintf(buffer, sizeof buffer, "%u", nValue);
    SetDlgItemText(nID, buffer);
}
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    std::string text = TextOf(::GetDlgItem(m_hWnd, nID));
    char* end = nullptr;
    long long value = bSigned ? std::strtoll(text.c_str(), &end, 10)
                              : static_cast<long long>(std::strtoull(text.c_str(), &end, 10));
    // The whole text has to be a number. For "12a" the conversion stops at the a, so the call
    // fails and returns 0; empty text fails as well.
    bool ok = !text.empty() && end != nullptr && *end == '\0';
    // The flag is optional, but without it a field holding 0 cannot be told from one that failed
    // to convert.
    if (lpTrans != nullptr)
        *lpTrans = ok ? TRUE : FALSE;
    // A negative signed value is returned as its unsigned bit pattern, so "-5" gives 0xFFFFFFFB
    // and the caller casts it back to int.
    return ok ? static_cast<UINT>(value) : 0;
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    ::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_SETCHECK, nCheck, 0);
}
UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_GETCHECK, 0, 0));
}
DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(GetWindowLong(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(GetWindowLong(m_hWnd, GWL_EXSTYLE));
}
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    DWORD style = GetStyle();
    // Bits are removed before others are added, so a bit named in both arguments ends up set.
    DWORD next = (style & ~dwRemove) | dwAdd;
    if (next == style)
        return FALSE;
    // SetWindowLong holds on to WS_VISIBLE and WS_DISABLED, so those two are changed through
    // ShowWindow and EnableWindow and not here.
    SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(next));
    return TRUE;
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    DWORD style = GetExStyle();
    DWORD next = (style & ~dwRemove) | dwAdd;
    if (next == style)
        return FALSE;
    // Unlike the plain style, the extended style is stored as given, with no bits held back.
    SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(next));
    return TRUE;
}
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon, reinterpret_cast<LPARAM>(hIcon)));
}
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}
