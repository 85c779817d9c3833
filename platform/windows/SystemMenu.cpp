// The system menu of a window: the standard commands for its styles, plus what the program adds.

#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

using namespace platform::detail;

namespace
{

// The entries come from the style passed in. A window with WS_MINIMIZEBOX but no WS_MAXIMIZEBOX
// gets Move, Minimize, a separator and Close. The separator and Close need no style, so the menu
// is never empty.
HMENU StandardSystemMenu(DWORD style)
{
    struct Item {
        UINT id;
        DWORD needs; // style bit the item needs, 0 for always
        const char* utf8;
    };
    static const Item items[] = {
        {SC_RESTORE, WS_MAXIMIZEBOX, "还原(&R)"},
        {SC_MOVE, 0, "移动(&M)"},
        {SC_MINIMIZE, WS_MINIMIZEBOX, "最小化(&N)"},
        {SC_MAXIMIZE, WS_MAXIMIZEBOX, "最大化(&X)"},
        {0, 0, nullptr},
        {SC_CLOSE, 0, "关闭(&C)\tAlt+F4"},
    };
    HMENU menu = ::CreatePopupMenu();
    for (const Item& item : items) {
        if (item.needs != 0 && (style & item.needs) == 0)
            continue;
        if (item.utf8 == nullptr)
            ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenu(menu, MF_STRING, item.id, platform::Utf8ToGbkString(item.utf8).c_str());
    }
    return menu;
}

} // namespace

HMENU GetSystemMenu(HWND hWnd, BOOL bRevert)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return nullptr;
    if (bRevert) {
        if (rec->systemMenu != nullptr)
            ::DestroyMenu(rec->systemMenu);
        // Clearing the field lets the next call with bRevert FALSE build a new standard menu
        // instead of returning the destroyed handle.
        rec->systemMenu = nullptr;
        return nullptr;
    }
    // The menu is built on first request and then kept, so what the program appends stays, while
    // later style changes don't reach it until a revert.
    if (rec->systemMenu == nullptr)
        rec->systemMenu = StandardSystemMenu(rec->style);
    return rec->systemMenu;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    HMENU menu = ::GetSystemMenu(m_hWnd, bRevert);
    return menu != nullptr ? CMenu::FromHandle(menu) : nullptr;
}

void platform::detail::ShowSystemMenu(WindowRecord& rec, LPARAM screenPoint)
{
    HWND hwnd = rec.hwnd;
    HMENU menu = ::GetSystemMenu(hwnd, FALSE);
    if (menu == nullptr)
        return;
    // The short cast keeps the sign: 0xFFF6 becomes -10, a point left of the primary monitor.
    int x = static_cast<short>(LOWORD(screenPoint));
    int y = static_cast<short>(HIWORD(screenPoint));
    UINT command =
        static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, hwnd, nullptr));
    // 0 means nothing was chosen. The window may have been destroyed while the menu was open.
    if (command != 0 && ::IsWindow(hwnd))
        ::PostMessage(hwnd, WM_SYSCOMMAND, command, screenPoint);
}
