// Showing and hiding an item together with the caption its owner paints.

#include "Tavo/framework/items/ItemWindows.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "platform/windows/Wnd.h"

namespace
{

// The owner paints the caption only for items without a window of their own or whose window
// sits directly on the owner; widen grows the repainted caption to the left and right.
void RepaintOwnerCaption(const CControlItem& item, int widen)
{
    if (item.owner == nullptr)
        return;
    CControlItemContext& context = ControlItemContext();
    CWnd* ownerWnd = context.GetOwnerWindow(*item.owner);
    if (ownerWnd == nullptr || ownerWnd->GetSafeHwnd() == nullptr)
        return;
    if (item.name_rect.Width() <= 0 || item.name_rect.Height() <= 0)
        return;
    if (item_windows::HasLiveWindow(item) && item.window->GetParent() != ownerWnd)
        return;
    CRect caption = item.name_rect;
    caption.left -= widen;
    caption.right += widen;
    context.InvalidateOwnerRect(*item.owner, caption);
}

} // namespace

const char* item_windows::GetDefaultFontFace()
{
    return "微软雅黑";
}

void item_windows::Show(CControlItem& item, BOOL visible)
{
    if (HasLiveWindow(item))
        item.window->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    item.visible = visible ? 1 : 0;
    RepaintOwnerCaption(item, 2);
}

void item_windows::InvalidateFrame(CControlItem& item)
{
    RepaintOwnerCaption(item, 0);
}
