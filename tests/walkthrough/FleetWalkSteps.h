#pragma once
// Steps the fleet walkthroughs share: a row clicked by its text, a tab of a sheet, a grid cell
// typed in place, an entry chosen from a drop-down, and the UTF-8 form of a text as the stand-in
// reads it.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::string FleetUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The row that shows the text, clicked in its third cell.
inline void FleetClickRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.ClickAt(row.cells[row.cells.size() > 2 ? 2 : 0].Centre());
}

// The tab of that caption on the row of the tab `first`.
inline void FleetOpenTab(Walkthrough& w, HWND within, const std::string& first, const std::string& caption)
{
    const Spot row = w.Expect(first, within);
    for (const Spot& spot : w.Texts()) {
        if (spot.text == caption && spot.box.top == row.box.top) {
            w.ClickAt(spot.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no tab " << platform::GbkToUtf8String(caption);
}

// Types into a grid cell in place: the first press selects the row, the second opens the editor.
inline void FleetTypeCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                          const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}
