/*
 * Collects menu items and leaves the choice to one chooser shared by all menus; without a chooser
 * or an owner, Track returns 0 and sends nothing.
 */
#include "Tavo/controls/GridPopupMenu.h"

#include "platform/Wnd.h"

namespace
{
CGridPopupMenu::Chooser& TheChooser()
{
    // Built on first use, so SetChooser works even during static initialisation.
    static CGridPopupMenu::Chooser chooser;
    return chooser;
}
} // namespace

void CGridPopupMenu::SetChooser(Chooser chooser)
{
    TheChooser() = std::move(chooser);
}

void CGridPopupMenu::Append(UINT id, const CString& text, BOOL checked)
{
    m_items.push_back(GridMenuItem{id, text, checked});
}

void CGridPopupMenu::AppendSeparator()
{
    m_items.push_back(GridMenuItem{});
}

UINT CGridPopupMenu::Track(CWnd* owner, CPoint screen) const
{
    const Chooser& chooser = TheChooser();
    if (!chooser || owner == nullptr)
        return 0;
    const UINT id = chooser(m_items, screen);
    // Sent, not posted: the owner has handled the command before Track returns.
    if (id != 0)
        owner->SendMessage(WM_COMMAND, id, 0);
    return id;
}
