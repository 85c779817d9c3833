#pragma once
// What the transport order's notes (the loading list, the agreement) take from a print template
// before their layout: the department's template of the note's kind, and the size on screen of
// the page it is laid out on.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

class CControlItem;

// The id of the first stored print template of the kind for the department; empty for none.
[[nodiscard]] CString FirstNoteTemplateId(const CString& departmentId, const char* printType);
// The page (in tenths of a millimetre) in pixels of the screen, each side within 1 .. maxSide
// first: a template's page never sizes a window beyond that.
[[nodiscard]] CSize ScreenSizeOfNotePage(const CRect& page, int maxSide);
// A template's goods list made the note's: it numbers its rows, and its own columns take their
// kinds and look-ups from the UI table's columns of the same name.
void AdoptTemplateGoodsList(CControlItem& list, const char* uiTable);
