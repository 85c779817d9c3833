#pragma once
// The keystroke filter of typed fields: numeric, phone and code fields take only the
// characters their value kind allows, and decimals stop at the places the field may hold.

#include "platform/base/CString.h"

class CControlItem;

// True when the character may enter the item's text. ownIndex is the character's own position
// when a whole text is checked character by character (a paste), -1 for a typed key; text is
// the item's current text (GBK).
[[nodiscard]] bool AcceptsKey(char ch, const CControlItem* item, int ownIndex, const CString& text);

// The same filter under the name the grid's editors call it by; 0 refuses the character.
[[nodiscard]] inline int IsCharAllowed(char ch, const CControlItem* item, int ownIndex, const CString& text)
{
    return AcceptsKey(ch, item, ownIndex, text) ? 1 : 0;
}
