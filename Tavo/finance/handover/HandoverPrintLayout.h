#pragma once
// The built-in print page both hand-over sheets share, in tenths of a millimetre on A4 (turned
// for landscape): the branch's title with the sheet's word, one row of header cells a sixth of
// the printable width apart, the sheet's grid as the dialog shows it, and a bottom bar with the
// submitter, the receiver, the lister and the print date. Each sheet names its own page, cells
// and grid layout; the geometry is the one thing they share.

#include "platform/base/WinTypes.h"

#include <span>

class CControlItem;
class CMyDialog;

struct HandoverPrintCell {
    const char* name;
    const char* caption;
    // "string", or "float" for an amount.
    const char* valueKind;
    UINT captionAlign;
};

struct HandoverPrintSheet {
    // The page's name, which the print view fills from the dialog's form of that name.
    const char* pageName;
    // Printed after the department's title.
    const char* titleSuffix;
    // Left to right from the page's left margin.
    std::span<const HandoverPrintCell> header;
    // The first two cells of the bottom bar.
    HandoverPrintCell submitter;
    HandoverPrintCell receiver;
    // The printed grid's name, lookup table and column layout.
    const char* gridName;
    const char* gridTable;
    const char* gridLayout;
};

// The page for that sheet with a copy of grid (the dialog's list item; without one the printed
// list has no columns). The caller owns the tree; nothing in it points back to the dialog.
[[nodiscard]] CControlItem* BuildHandoverPrintLayout(CMyDialog& dialog, const HandoverPrintSheet& sheet,
                                                     const CControlItem* grid, int landscape);
