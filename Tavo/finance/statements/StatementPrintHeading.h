#pragma once
// The heading row of a statement's built-in print page, under its title: the period, the total,
// the party with its phone and the number, each a caption followed by its value, laid left to
// right between the page's margins so that no text runs under the next one.

#include "Tavo/finance/statements/StatementPrintLayout.h"

#include "Tavo/schema/registry/ItemFlags.h"
#include <vector>

class CControlItem;

struct StatementHeadingCell {
    const char* name;
    const char* caption;
    const char* valueKind;
    int valueWidth; // template units; 0 for the one that takes the room the row leaves
    UINT fmt;
    UINT captionAlign;
    UINT valueAlign = kAlignLeft;
};

// The cells as elements of page, in their order: each caption as wide as it prints in the page's
// caption font, each value as wide as asked. When the page is too narrow for them, the values
// give up room in proportion and the captions keep theirs. The elements added, one per cell
// (null where the page refused the name).
std::vector<CControlItem*> AddStatementHeadingRow(CControlItem& page,
                                                  const std::vector<StatementHeadingCell>& cells);

// The width a caption of page prints at in its caption font, with the room that keeps it off
// what follows it.
[[nodiscard]] int StatementCaptionWidth(const CControlItem& page, const char* caption);
