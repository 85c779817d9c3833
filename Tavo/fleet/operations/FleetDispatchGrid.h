#pragma once
// The grid both built-in dispatch layouts place their fields on: twelve columns across the
// dialog, twenty-four rows between the top margin and the bottom button bar.

#include "Tavo/framework/forms/FormFields.h"
#include "platform/base/WinTypes.h"

struct FleetDispatchGrid {
    int width = 0; // the dialog (or print canvas) width
    int height = 0;
    int column = 0;     // a grid column's width
    int left = 0;       // the leftover pixels split on both sides
    int row = 0;        // a grid row's height
    int itemHeight = 0; // the row, or a pixel more in the second layout
    int step = 0;       // the row step, as the item height
    int top = 10;

    // The x of a grid column.
    [[nodiscard]] int ColumnX(int k) const { return left + k * column; }
};

// The grid for a dialog of that size; layout B's rows are a pixel taller.
[[nodiscard]] FleetDispatchGrid MakeFleetDispatchGrid(int width, int height, bool layoutB);

// The grid as a form's cells: a cell is a column, a field's span its caption's column and its
// value's columns; rows a step apart from top.
[[nodiscard]] FormGrid DispatchFormGrid(const FleetDispatchGrid& grid, int top);
