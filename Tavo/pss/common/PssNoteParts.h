#pragma once
// The small pieces the default layouts of the purchase-sales-stock printed notes are built of:
// an item added under a parent, its fonts and a zero-height rule, with the print engine's
// alignment flags.

#include "Tavo/schema/registry/ItemFlags.h"

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include <span>

class CControlItem;

// A new item under parent; null (and nothing kept) when the parent refuses it.
CControlItem* PssNoteChild(CControlItem& parent, const char* name, const char* caption, const char* type,
                           const char* dbType);
// The note's font for the caption and the value, each in its own size and weight.
void PssNoteFonts(CControlItem& item, int nameSize, int nameWeight, int valueSize, int valueWeight);
// A zero-height line under a signature or a date part.
void PssNoteLine(CControlItem& bar, int left, int right, int y);

// The goods table's columns under a note's goods list, on a page pageWidth wide.
void PssNoteGoodsColumns(CControlItem& goods, int pageWidth);

// Where a note's signature bar stands: under the goods table, the width of the page.
struct PssNoteBarMeasures {
    int pageWidth;
    int barTop;
    int rowHeight;
    int valueWidth; // a field's value box
};
// The bar under the goods table: who made the note, the warehouse head's signature, the date
// signed and the checker's signature.
void PssNoteSignatureBar(CControlItem& note, const PssNoteBarMeasures& measures, const CString& operatorName);

// The note's title (caption over heading's text) and the logo beside it, two rows high.
void PssNoteHeading(CControlItem& note, const CString& caption, int pageWidth, int rowHeight);

// A cell of a printed note's header rows: its caption from captionLeft to valueLeft, its value on
// to valueRight.
struct PssNoteCell {
    const char* name;
    const char* caption;
    const char* type;
    int length;
    UINT fmt;
    int captionLeft;
    int valueLeft;
    int valueRight;
    int top;
};
// The header fields, rowHeight high; dateField takes now, and it and the warehouse stand on white.
void PssNoteFields(CControlItem& note, std::span<const PssNoteCell> fields, int rowHeight,
                   const char* dateField, const CString& now);

// What the purchase-order and sales-order notes measure alike: the page by its orientation, a
// row, a field's value box, the header rows' top, the goods table under them and the signature
// bar under that.
struct PssOrderNotePage {
    int pageWidth, pageHeight;
    int rowHeight;
    int valueWidth;
    int headerTop;
    int tableTop, tableHeight;
    int barTop;
};
[[nodiscard]] PssOrderNotePage PssOrderNotePageFor(bool landscape);
// The order note's root, a new tree the caller owns: the order's table, the page paged, on white
// in the note's fonts.
[[nodiscard]] CControlItem* PssOrderNoteRoot(const CString& name, const PssOrderNotePage& page);
// The goods table between the header rows and the bar, with its columns; null when the note
// refuses it.
CControlItem* PssOrderNoteGoods(CControlItem& note, const char* listName, const char* uiTable,
                                const PssOrderNotePage& page);
