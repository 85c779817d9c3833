#pragma once
// A page's menus are loaded by their id and shown by their first popup.

#include "platform/windows/Menu.h"

// The first popup of the menu loaded from the id into `menu`; null when the id names no menu or
// the menu has no popup.
inline CMenu* LoadedPopup(CMenu& menu, UINT menuId)
{
    return menu.LoadMenu(menuId) ? menu.GetSubMenu(0) : nullptr;
}
