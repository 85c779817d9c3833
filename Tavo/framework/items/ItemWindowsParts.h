#pragma once
// What the files of the item windows share: live-window checks, the owner's window and fonts,
// and font objects for the item fonts that owner-drawn controls borrow.

#include "Tavo/framework/items/ItemWindows.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CFont;
class CWnd;

namespace item_windows
{

// The owner dialog's window, or null without an owner or services.
CWnd* OwnerWindow(const CControlItem& item);
// The owner's label font (label TRUE) or control font, or null.
HFONT DialogFont(const CControlItem& item, BOOL label);
// A font object over an item font handle, living as long as the handle; null for null.
CFont* ItemFontObject(HFONT font);
// The item's value font, else the dialog's control font.
CFont* ValueFontObject(const CControlItem& item);

} // namespace item_windows
