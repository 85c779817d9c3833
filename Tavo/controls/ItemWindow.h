#pragma once
// What every user of an item's window needs, from the grid's cell editors up to the dialog's
// forms: whether the window is alive, how to repaint it, and clearing it with its children.

class CControlItem;

namespace item_windows
{

// The item's window object exists and has a live window.
bool HasLiveWindow(const CControlItem& item);
// Repaints the item's window, through its parent when the item is transparent.
void RepaintItemWindow(const CControlItem& item);
// Empties the values of the subtree and what its windows show; while replies are handed out, an
// item the user entered keeps its entry (Tavo/controls/LateFill.h).
void ClearAll(CControlItem& item);

} // namespace item_windows
