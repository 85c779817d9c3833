#include "Tavo/controls/ItemWindow.h"

#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"

#include "platform/windows/Wnd.h"

namespace item_windows
{

bool HasLiveWindow(const CControlItem& item)
{
    return item.window != nullptr && ::IsWindow(item.window->GetSafeHwnd());
}

void RepaintItemWindow(const CControlItem& item)
{
    if ((item.fmt & kFmtTransparent) != 0) {
        if (CWnd* parent = item.window->GetParent()) {
            CRect rect;
            item.window->GetWindowRect(&rect);
            parent->ScreenToClient(&rect);
            parent->InvalidateRect(&rect);
            return;
        }
    }
    item.window->Invalidate();
}

} // namespace item_windows

using namespace item_windows;

namespace
{

// A code list goes back to its first entry when that one stands for "all", else to none.
void ClearComboWindow(CMyComboBox& box, UINT fmt)
{
    if ((fmt & kFmtCoded) == 0)
        box.SetWindowText("");
    else
        box.SetCurSel((fmt & kFmtComboSelectFirst) != 0 && box.GetCount() > 0 ? 0 : -1, FALSE);
}

} // namespace

// The grid empties its cell editors this way, so clearing lives with the widgets.
void item_windows::ClearAll(CControlItem& item)
{
    if (item.name == "title" || item.type == ControlKind::Text || item.type == ControlKind::Static)
        return;
    // A record shown again while replies are handed out leaves what the user entered.
    if (item.entered && late_fill::Now()) {
        for (CControlItem* child : item.GetChildren())
            item_windows::ClearAll(*child);
        return;
    }
    item.value.Empty();
    item.attributes.clear();
    if (HasLiveWindow(item)) {
        if (item.type == ControlKind::Edit)
            item.window->SetWindowText("");
        else if (item.type == ControlKind::Combo)
            ClearComboWindow(*static_cast<CMyComboBox*>(item.window), item.fmt);
        else if (item.type == ControlKind::List)
            static_cast<CMyListCtrl*>(item.window)->DeleteAllItems();
        else if (item.type == ControlKind::Date || item.type == ControlKind::DateMin ||
                 item.type == ControlKind::DateTime)
            static_cast<CMyDateTimeCtrl*>(item.window)->Clear();
        else if (item.type == ControlKind::Checkbox)
            static_cast<CMyCheckBox*>(item.window)->SetCheck(FALSE, TRUE);
        RepaintItemWindow(item);
    }
    for (CControlItem* child : item.GetChildren())
        item_windows::ClearAll(*child);
}
