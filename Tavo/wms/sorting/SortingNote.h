#pragma once
// The built-in note of a sorting order, for a print type without a template: a "note" item tree
// in tenths of a millimetre on A4 (2100 x 2970, or 2970 x 2100 landscape) with the header, the
// goods taken out of stock and the signatures; the caller owns it.

#include "platform/base/CString.h"

class CControlItem;

struct SortingNoteContext {
    CString title; // the department's title (GBK)
    CString maker; // the signed-in user's name
};

[[nodiscard]] CControlItem* BuildSortingNote(const SortingNoteContext& context, int landscape);
