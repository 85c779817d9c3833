#pragma once
// What the user entered stays entered, however late the service answers. An item remembers that
// the user typed or chose into it since the page last set it; while a reply is handled, every
// write into such an item's window is a fill that comes too late and leaves the user's entry as it
// is. The page's own writes (the user's own actions: opening, 新增, a choice's cascade) set the item
// and forget the entry, and so does a save that takes the entries to the service.

#include "Tavo/controls/LateFill.h"

class CControlItem;
class CWnd;

namespace item_entries
{

// Held while replies are handled: the writes made meanwhile are fills, into a form's items and
// into the cells of its grids alike.
using ReplyFillScope = late_fill::Scope;

[[nodiscard]] inline bool FillingFromReply()
{
    return late_fill::Now();
}

// Called when the item's window reports a change: an entry of the user's when the window holds
// another value than the page last showed in it, no reply is being handled and, byFocus, the
// window has the focus (a click on a check box is the user's wherever the focus is).
void NoteChange(CControlItem& item, bool byFocus);
// True when a write into the item's window now would replace what the user entered.
[[nodiscard]] bool KeepsEntry(const CControlItem& item);
// The page has just shown a value in the item's window: the item is set.
void NoteShown(CControlItem& item);
// The item and everything inside it hold no entry any more, nor the cells of its grid: the form
// turns to another record, or its entries went to the service.
void Forget(CControlItem& item);
// Puts the caret into the item's window, as a form does once its default is in, unless the user
// is in another box of the dialog: the next keys belong where they were going. A default there is
// selected, so that typing replaces it; an entry of the user's is left as it is.
void FocusUnlessInAnotherBox(CControlItem& item, const CWnd& dialog);

} // namespace item_entries
