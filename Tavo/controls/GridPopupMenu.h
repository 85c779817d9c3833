#pragma once
// The grid's pop-up menus (the header value menu and the totals copy menu): a list of items
// tracked at a screen point, the chosen command going to the owner as WM_COMMAND.

#include "platform/CString.h"
#include "platform/Geometry.h"

#include <functional>
#include <vector>

class CWnd;

struct GridMenuItem {
    UINT id = 0; // 0 for a separator
    CString text;
    BOOL checked = FALSE;
};

class CGridPopupMenu
{
  public:
    // Chooses a command for a tracked menu (0 for none). Tests install one to pick an item; the
    // window layer's pop-up menu window plugs in here once it exists.
    using Chooser = std::function<UINT(const std::vector<GridMenuItem>& items, CPoint screen)>;
    static void SetChooser(Chooser chooser);

    void Append(UINT id, const CString& text, BOOL checked);
    void AppendSeparator();
    const std::vector<GridMenuItem>& Items() const { return m_items; }
    // Tracks the menu; a chosen command is sent to the owner. Returns the command or 0.
    UINT Track(CWnd* owner, CPoint screen) const;

  private:
    std::vector<GridMenuItem> m_items;
};
