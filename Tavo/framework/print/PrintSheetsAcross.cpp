/*
 * Splits a printed layout into one copy per sheet across. The columns' sheet numbers are first
 * read over the tree to find the highest; when it is above 1, the layout is copied for each sheet
 * and the list columns of other sheets are deleted from that copy. The original is only read, and
 * the caller owns the copies.
 */
#include "Tavo/framework/print/PrintSheetsAcross.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <cstdlib>

namespace
{

int SheetOf(const CControlItem& column)
{
    return std::atoi(column.GetAttribute(kPrintSheetAcrossAttribute).GetString());
}

int SheetCount(const CControlItem& item)
{
    // Starting at 1, a layout without numbered columns counts as one sheet, and SplitSheetsAcross
    // then returns nothing.
    int sheets = 1;
    for (const CControlItem* child : item.GetChildren()) {
        if (item.type == "list")
            sheets = std::max(sheets, SheetOf(*child));
        else
            sheets = std::max(sheets, SheetCount(*child));
    }
    return sheets;
}

// Leaves in copy's lists the columns of original's that print on that sheet; the copy does not
// carry the attributes, so the two trees are walked side by side.
void KeepSheet(const CControlItem& original, CControlItem& copy, int sheet)
{
    // Held by value, so that removing a child from copy leaves the two index runs paired.
    const std::vector<CControlItem*> originals = original.GetChildren();
    const std::vector<CControlItem*> copies = copy.GetChildren();
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (original.type != "list") {
            KeepSheet(*originals[i], *copies[i], sheet);
            continue;
        }
        const int on = SheetOf(*originals[i]);
        if (on != 0 && on != sheet) {
            copy.RemoveChild(copies[i]);
            delete copies[i];
        }
    }
}

} // namespace

std::vector<std::unique_ptr<CControlItem>> SplitSheetsAcross(const CControlItem& layout)
{
    std::vector<std::unique_ptr<CControlItem>> sheets;
    const int count = SheetCount(layout);
    for (int sheet = 1; count > 1 && sheet <= count; ++sheet) {
        auto copy = std::make_unique<CControlItem>();
        copy->CopyFrom(&layout);
        KeepSheet(layout, *copy, sheet);
        sheets.push_back(std::move(copy));
    }
    return sheets;
}
