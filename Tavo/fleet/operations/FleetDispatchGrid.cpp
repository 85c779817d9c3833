/*
 * Turns a dialog's size into whole-pixel columns and rows, and repackages them as the cell
 * geometry the field placing code works with.
 */
#include "Tavo/fleet/operations/FleetDispatchGrid.h"

namespace
{

constexpr int kLeftMargin = 20;
constexpr int kBottomBar = 50;
constexpr int kBottomMargin = 0;
constexpr int kTopMargin = 10;

} // namespace

FleetDispatchGrid MakeFleetDispatchGrid(int width, int height, bool layoutB)
{
    FleetDispatchGrid grid;
    grid.width = width;
    grid.height = height;
    grid.column = (width - 2 * kLeftMargin) / 12;
    // The division drops the odd pixels, which are shared between both sides: 1100 wide gives
    // columns of 88 and left 22.
    grid.left = (width - 12 * grid.column) / 2;
    grid.row = (height - kBottomBar - kBottomMargin - kTopMargin) / 24;
    grid.itemHeight = layoutB ? grid.row + 1 : grid.row;
    grid.step = grid.itemHeight;
    grid.top = kTopMargin;
    return grid;
}

FormGrid DispatchFormGrid(const FleetDispatchGrid& grid, int top)
{
    return {.left = grid.left,
            .top = top,
            .captionWidth = grid.column,
            .valueWidth = 0,
            .rowHeight = grid.step,
            .fieldHeight = grid.itemHeight};
}
