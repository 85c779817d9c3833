#pragma once
// Grid cells found as a person finds them: by the text they show, or under a column's caption.
// Steps that read cells this way do not depend on how many cells come before in the row (a row
// number under 序号, a column the layout adds).

#include "tests/walkthrough/Walkthrough.h"

#include <string>

// The row's cell that shows this text; none when no cell does.
inline Spot CellShowing(const GridRow& row, const std::string& text)
{
    for (const Spot& cell : row.cells)
        if (cell.text == text)
            return cell;
    return {};
}

// The row's cell in the column under the header caption (header and cells are drawn in their
// column's box); none when that cell shows no text or no caption reads so.
inline Spot CellUnder(const Walkthrough& w, HWND grid, const GridRow& row, const std::string& caption)
{
    const Spot head = w.Find(caption, grid);
    if (!head)
        return {};
    for (const Spot& cell : row.cells) {
        const LONG middle = (cell.box.left + cell.box.right) / 2;
        if (middle >= head.box.left && middle < head.box.right)
            return cell;
    }
    return {};
}

// The row drawn at the screen height `top` (a row's place found before the grid scrolled
// sideways: rows that show no text in the new view are not among Rows, so an index moves);
// none when no row is drawn there.
inline GridRow RowDrawnAt(const Walkthrough& w, HWND grid, int top)
{
    for (const GridRow& row : w.Rows(grid))
        if (row.top == top)
            return row;
    return {};
}
