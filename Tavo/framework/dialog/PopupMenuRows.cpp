/*
 * Turns rows of commands and captions into a registered menu resource and shows built menus as
 * pop-ups. The cursor and button variants only work out a screen point; TrackBuiltMenu then
 * builds, shows and destroys the menu within one call.
 */
#include "Tavo/framework/dialog/PopupMenuRows.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

void RegisterPopupMenuRows(UINT resource, const char* title, std::initializer_list<PopupMenuRow> rows)
{
    MenuResourceItem popup;
    popup.flags = MF_POPUP;
    popup.text = title;
    popup.items.reserve(rows.size());
    for (const PopupMenuRow& row : rows)
        popup.items.push_back(row.command == 0 ? MenuResourceItem{MF_SEPARATOR, 0, "", {}}
                                               : MenuResourceItem{MF_STRING, row.command, row.text, {}});
    // The pop-up is the resource's single top-level item, which is where TrackBuiltMenu's
    // GetSubMenu(0) looks for it.
    RegisterMenuResource(resource, {std::move(popup)});
}

void TrackBuiltMenu(CWnd* owner, POINT at, const std::function<bool(CMenu&)>& build)
{
    CMenu menu;
    if (!build(menu))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
    menu.DestroyMenu();
}

void TrackRowMenuAtCursor(CWnd* owner, const std::function<bool(CMenu&)>& build)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    TrackBuiltMenu(owner, cursor, build);
}

void TrackMenuUnderButton(CMyDialog& page, int buttonId, const std::function<bool(CMenu&)>& build)
{
    const CControlItem* button = page.FindItemById(buttonId);
    POINT at{};
    // GetWindowRect already gives screen coordinates, so no conversion follows: a button with left
    // 100 and bottom 50 opens its menu at (100, 52).
    if (button != nullptr && button->window != nullptr && button->window->GetSafeHwnd()) {
        CRect rect;
        button->window->GetWindowRect(&rect);
        at = {rect.left, rect.bottom + 2};
    }
    TrackBuiltMenu(&page, at, build);
}
