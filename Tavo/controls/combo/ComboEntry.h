#pragma once
// One choice of a combo box, in a doubly linked list kept in display order.

#include "platform/base/CString.h"

struct ComboEntry {
    int index = -1;       // position in the list from 0; -1 until inserted
    void* data = nullptr; // attached object (usually the entry's record), not owned
    CString text;         // display text
    CString code;         // value that goes to the server
    CString extra;        // third value of the filler, kept for it
    ComboEntry* next = nullptr;
    ComboEntry* prev = nullptr;
};

// Messages between a combo box and its list, and between a date field and its calendar.
inline constexpr UINT WM_DROP_PRIVATE = 0x0400 + 1;
