#pragma once
// A page's pop-up menu written as rows: each a command and its caption, a separator where the
// command is 0. CMenu::LoadMenu builds a fresh menu from the registered resource.

#include "platform/windows/Menu.h"

#include <functional>
#include <initializer_list>

class CMyDialog;
class CWnd;

struct PopupMenuRow {
    UINT command = 0;      // 0: a separator
    const char* text = ""; // GBK
};

inline constexpr PopupMenuRow kPopupMenuSeparator{};

// Registers the resource as one pop-up titled `title` holding the rows; registering it again
// with the same rows changes nothing.
void RegisterPopupMenuRows(UINT resource, const char* title, std::initializer_list<PopupMenuRow> rows);

// The menu the builder makes, its first pop-up shown at the point (screen coordinates) with its
// commands going to the owner; nothing shows where the builder makes none.
void TrackBuiltMenu(CWnd* owner, POINT at, const std::function<bool(CMenu&)>& build);
// At the cursor: a list's row menu on a right click.
void TrackRowMenuAtCursor(CWnd* owner, const std::function<bool(CMenu&)>& build);
// Under the page's button, from its left edge 2 px below it (at the screen's corner while the
// button has no window): a tool button's drop-down of commands.
void TrackMenuUnderButton(CMyDialog& page, int buttonId, const std::function<bool(CMenu&)>& build);
