#pragma once
// The header box of a check column says "every row is ticked", as a header box does: one
// ticked row of many leaves it clear, and a click on it then ticks the rest.

#include "Tavo/controls/grid/GridModel.h"

// Sets the column's header box from its ticked count and the grid's rows; true when it changed.
inline bool UpdateHeaderTick(ColumnInfo& column, const CGridModel& model)
{
    const int ticked = column.m_checkedCount > 0 && column.m_checkedCount >= model.ChainSize() ? 1 : 0;
    if (ticked == column.m_headerChecked)
        return false;
    column.m_headerChecked = ticked;
    return true;
}

// The same for every column of the grid; true when any box changed.
inline bool UpdateHeaderTicks(const CGridModel& model)
{
    bool changed = false;
    for (ColumnInfo* column : model.Columns())
        changed |= UpdateHeaderTick(*column, model);
    return changed;
}
