#pragma once
// The small pieces the default layouts of the purchase-sales-stock printed notes are built of:
// an item added under a parent, its fonts and a zero-height rule, with the print engine's
// alignment flags.

#include "platform/base/WinTypes.h"
#include "Tavo/schema/registry/ItemFlags.h"

class CControlItem;


// A new item under parent; null (and nothing kept) when the parent refuses it.
CControlItem* PssNoteChild(CControlItem& parent, const char* name, const char* caption, const char* type,
                           const char* dbType);
// The note's font for the caption and the value, each in its own size and weight.
void PssNoteFonts(CControlItem& item, int nameSize, int nameWeight, int valueSize, int valueWeight);
// A zero-height line under a signature or a date part.
void PssNoteLine(CControlItem& bar, int left, int right, int y);
