// DefWindowProc: what the system does with a message no handler took.

#include <cstring>

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "platform/base/CodePage.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail
{

namespace
{

// Turns a system command into the matching window action. Close is dispatched as WM_CLOSE rather
// than destroying the window here, so the program's own handler can still refuse it; unknown
// commands do nothing and return 0.
LRESULT SysCommand(WindowRecord& rec, WPARAM wParam)
{
    HWND hwnd = rec.hwnd;
    // The low four bits can carry a sizing edge, so they are masked off before the compare: 0xF008
    // becomes 0xF000, which is SC_SIZE, and the 8 left over picks HTBOTTOMRIGHT below.
    UINT command = static_cast<UINT>(wParam) & 0xFFF0;
    switch (command) {
    case SC_CLOSE:
        Dispatch(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case SC_MINIMIZE:
        ::ShowWindow(hwnd, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ::ShowWindow(hwnd, SW_MAXIMIZE);
        return 0;
    case SC_RESTORE:
        ::ShowWindow(hwnd, SW_RESTORE);
        return 0;
    case SC_MOVE:
        StartSystemMoveOrSize(rec, HTCAPTION);
        return 0;
    case SC_SIZE: {
        // SC_SIZE + WMSZ_* names the edge, as the program's resize zones post it.
        static const int edgeHits[] = {HTNOWHERE,  HTLEFT,   HTRIGHT,      HTTOP,        HTTOPLEFT,
                                       HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT};
        // The table has nine entries, so edges 9 to 15 start nothing.
        UINT edge = static_cast<UINT>(wParam) & 0xF;
        if (edge < std::size(edgeHits))
            StartSystemMoveOrSize(rec, edgeHits[edge]);
        return 0;
    }
    default:
        return 0;
    }
}

} // namespace

LRESULT DefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam)
{
    bool handled = false;
    // The control's default goes first. Its handled flag decides, not its result, because 0 can be
    // a real answer.
    LRESULT controlResult = ControlDefaultProc(rec, msg, wParam, lParam, handled);
    if (handled)
        return controlResult;
    switch (msg) {
    // The end of the close path: closeEvent posts SC_CLOSE, SysCommand turns it into WM_CLOSE, and
    // the window is destroyed only if no handler took that.
    case WM_CLOSE:
        ::DestroyWindow(rec.hwnd);
        return 0;
    case WM_NCHITTEST:
        // For this answer HandleMouse sends ordinary client mouse messages instead of WM_NC ones.
        return HTCLIENT;
    case WM_NCLBUTTONDOWN:
        // The border hit codes are contiguous from HTLEFT to HTBOTTOMRIGHT, so one range test
        // covers edges and corners.
        if (wParam == HTCAPTION || (wParam >= HTLEFT && wParam <= HTBOTTOMRIGHT))
            StartSystemMoveOrSize(rec, static_cast<int>(wParam));
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && (rec.style & WS_MAXIMIZEBOX) != 0 && (rec.style & WS_CHILD) == 0)
            ::ShowWindow(rec.hwnd, ::IsZoomed(rec.hwnd) ? SW_RESTORE : SW_MAXIMIZE);
        return 0;
    case WM_NCRBUTTONDOWN:
        if (wParam == HTCAPTION && (rec.style & WS_CHILD) == 0)
            ShowSystemMenu(rec, lParam);
        return 0;
    case WM_SYSCOMMAND:
        return SysCommand(rec, wParam);
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        SetTextOf(rec, text != nullptr ? text : "");
        if (rec.widget != nullptr && rec.widget->isWindow())
            ShowTitle(rec);
        return TRUE;
    }
    case WM_GETTEXT: {
        // A zero size leaves no room for the terminator, and the subtraction below would wrap to a
        // huge count.
        if (wParam == 0 || lParam == 0)
            return 0;
        std::string text = TextOf(rec.hwnd);
        // With a 5-byte buffer and 8 bytes of text, 4 are copied, the terminator goes to index 4
        // and 4 is returned.
        size_t n = std::min(text.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
        reinterpret_cast<char*>(lParam)[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        // Counts bytes without the terminator, so a buffer for WM_GETTEXT needs one more.
        return static_cast<LRESULT>(TextOf(rec.hwnd).size());
    case WM_SETFONT:
        rec.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            Invalidate(rec, nullptr, true);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(rec.font);
    case WM_SETICON: {
        // Any wParam other than ICON_BIG uses the small slot. The previous handle is returned to
        // the sender.
        HICON& slot = rec.icons[wParam == ICON_BIG ? 1 : 0];
        HICON old = slot;
        slot = reinterpret_cast<HICON>(lParam);
        // The frame shows the big icon, or the small one when no big one is set.
        HICON shown = rec.icons[1] != nullptr ? rec.icons[1] : rec.icons[0];
        QPixmap image;
        if (rec.widget != nullptr && rec.widget->isWindow())
            rec.widget->setWindowIcon(IconPixmap(shown, &image) ? QIcon(image) : QIcon());
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(rec.icons[wParam == ICON_BIG ? 1 : 0]);
    case WM_PAINT:
        // Draws nothing, but empties the update region and drops the pending erase, so the same
        // area is not owed again.
        Validate(rec, nullptr);
        return 0;
    case WM_ERASEBKGND:
        return wParam != 0 && EraseBackground(rec, reinterpret_cast<HDC>(wParam)) ? TRUE : FALSE;
    case WM_MOUSEWHEEL:
        // Unhandled wheel turns go to the parent, as the system passes them up.
        if (rec.parent != nullptr)
            return Dispatch(rec.parent, msg, wParam, lParam);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: {
        // A control that colours itself (reflected WM_CTLCOLOR) answers for its parent.
        LRESULT brush = 0;
        CWnd* child = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        // lParam can be this window's own handle, as with WM_CTLCOLORDLG; then there is no child
        // to ask.
        if (child != nullptr && child->m_hWnd != rec.hwnd &&
            child->OnChildNotify(msg, wParam, lParam, &brush))
            return brush;
        return 0;
    }
    default:
        return 0;
    }
}

} // namespace platform::detail
