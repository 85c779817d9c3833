#pragma once
// The colours of the stock-count and moving-task grids: a row background chosen by the page
// from the row's state, the text always near-black, then a tint for the cells of a few named
// columns (the page's state column among them). Nothing at all while row colouring is off.

#include "platform/base/WinTypes.h"

#include <cstddef>

class CMyListCtrl;

// One state code (compared exactly) and the row background it gets.
struct TaskStateColour {
    const char* state;
    COLORREF background;
};

// The background of that state in the table; 0 (the grid's own) for any other code.
[[nodiscard]] COLORREF TaskStateBackground(const char* state, const TaskStateColour* table,
                                           std::size_t count);
// Paints the row and its named cells; stateField is the column tinted as the state.
void PaintTaskRow(CMyListCtrl* grid, int rowId, COLORREF background, const char* stateField);
