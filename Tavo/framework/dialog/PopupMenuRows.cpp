#include "Tavo/framework/dialog/PopupMenuRows.h"

void RegisterPopupMenuRows(UINT resource, const char* title, std::initializer_list<PopupMenuRow> rows)
{
    MenuResourceItem popup;
    popup.flags = MF_POPUP;
    popup.text = title;
    popup.items.reserve(rows.size());
    for (const PopupMenuRow& row : rows)
        popup.items.push_back(row.command == 0 ? MenuResourceItem{MF_SEPARATOR, 0, "", {}}
                                               : MenuResourceItem{MF_STRING, row.command, row.text, {}});
    RegisterMenuResource(resource, {std::move(popup)});
}

void TrackRowMenuAtCursor(CWnd* owner, const std::function<bool(CMenu&)>& build)
{
    CMenu menu;
    if (!build(menu))
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, owner);
    menu.DestroyMenu();
}
