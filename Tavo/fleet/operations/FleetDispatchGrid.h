#pragma once
// The grid both built-in dispatch layouts place their fields on: twelve columns across the
// dialog, twenty-four rows between the top margin and the bottom button bar.

struct FleetDispatchGrid
{
    int width = 0;      // the dialog (or print canvas) width
    int height = 0;
    int column = 0;     // cw
    int left = 0;       // L: the leftover pixels split on both sides
    int row = 0;        // r
    int itemHeight = 0; // r, or r + 1 in the second layout
    int step = 0;       // the row step, as the item height
    int top = 10;       // T

    // The x of a grid column.
    [[nodiscard]] int ColumnX(int k) const { return left + k * column; }
};

// The grid for a dialog of that size; layout B's rows are a pixel taller.
[[nodiscard]] FleetDispatchGrid MakeFleetDispatchGrid(int width, int height, bool layoutB);
