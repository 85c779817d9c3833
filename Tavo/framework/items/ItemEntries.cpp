#include "Tavo/framework/items/ItemEntries.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Wnd.h"

namespace item_entries
{

void NoteChange(CControlItem& item, bool byFocus)
{
    // The user types into the box that has the focus and nowhere while a reply is handled; a
    // change reported otherwise is the program's own, however it wrote the window.
    if (item.window == nullptr || item.type == ControlKind::List || FillingFromReply())
        return;
    if (byFocus) {
        const CWnd* focus = CWnd::GetFocus();
        if (focus == nullptr || (focus != item.window && !item.window->IsChild(focus)))
            return;
    }
    if (item.GetValue() != item.page_shown)
        item.entered = true;
}

bool KeepsEntry(const CControlItem& item)
{
    return item.entered && FillingFromReply();
}

void NoteShown(CControlItem& item)
{
    item.entered = false;
    item.page_shown = item.GetValue();
}

void Forget(CControlItem& item)
{
    item.entered = false;
    if (item.type == ControlKind::List && item_windows::HasLiveWindow(item))
        static_cast<CMyListCtrl*>(item.window)->ForgetEntries();
    for (CControlItem* child : item.GetChildren())
        Forget(*child);
}

void FocusUnlessInAnotherBox(CControlItem& item, const CWnd& dialog)
{
    if (item.window == nullptr)
        return;
    const CWnd* focus = CWnd::GetFocus();
    if (focus != nullptr && focus != item.window && dialog.IsChild(focus))
        return;
    item.window->SetFocus();
    // What the page put there is selected, as a dialog does when it moves into a box, so that the
    // next keys replace it: a default that came while the caret waited in the empty box would
    // otherwise stand beside the amount typed next. The user's own entry keeps its caret.
    if (!item.entered && (item.window->SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0)
        item.window->SendMessage(EM_SETSEL, 0, -1);
}

} // namespace item_entries
