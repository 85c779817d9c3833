/*
 * Converts the entries in place and tracks the menu within one call, because the entries point at
 * captions that are locals of that call.
 */
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"

#include "platform/windows/Menu.h"

#include <vector>

void TrackOwnerDrawnMenu(CMenu* popup, int x, int y, CWnd* owner)
{
    if (popup == nullptr)
        return;
    // The captions handed to the entries live through the tracking.
    const UINT count = popup->GetMenuItemCount();
    std::vector<CString> captions;
    // For owner-drawn entries Windows keeps the pointer, not a copy of the text. Reserving for
    // every entry stops push_back from moving the strings already handed out.
    captions.reserve(count);
    for (UINT pos = 0; pos < count; ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0)
            continue;
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        captions.push_back(text);
        (void)popup->ModifyMenu(pos, MF_BYPOSITION | MF_OWNERDRAW | (state & (MF_GRAYED | MF_DISABLED)),
                                popup->GetMenuItemID(static_cast<int>(pos)), captions.back().GetString());
    }
    (void)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, owner);
}
