#pragma once
// The steps to a document's change log from its list: the list is scrolled sideways to its 修改
// (change count) column, and the count on the document's line is double-clicked.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <string>

// Drags the grid's horizontal thumb right, step by step, until the text shows in the grid.
inline bool ScrollGridTo(Walkthrough& w, HWND grid, const std::string& text)
{
    RECT r{};
    w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
    POINT thumb{r.left + 60, r.bottom - 8};
    namespace seam = platform::test;
    for (int step = 0; step < 60 && !w.Find(text, grid); ++step) {
        const POINT from = thumb;
        const POINT to{from.x + 30, from.y};
        seam::PostToUi([from] { seam::ScreenMouseDown(from); });
        seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
        seam::PostToUi([to] { seam::ScreenMouseUp(to); });
        w.WaitUntil([] { return true; });
        thumb = to;
    }
    return static_cast<bool>(w.Find(text, grid));
}

// The list marks a changed document's count by colour, not by number: the cell under the 修改
// caption on the line showing the text (found before the list scrolls it out of sight) is
// double-clicked. False when the list has no such column.
inline bool OpenChangeCount(Walkthrough& w, HWND grid, const std::string& lineText)
{
    const size_t row = RowOf(w, grid, lineText);
    if (!ScrollGridTo(w, grid, "修改"))
        return false;
    const Spot header = w.Expect("修改", grid);
    const POINT cell{(header.box.left + header.box.right) / 2, w.Rows(grid)[row].cells.front().Centre().y};
    w.DoubleClickAt(cell);
    return true;
}
