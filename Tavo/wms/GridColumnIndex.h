#pragma once
// The index of a grid's column by its name, for the warehouse pages that tint single cells.

#include "Tavo/controls/grid/MyListCtrl.h"

// -1 when the grid has no column of that name.
inline int GridColumnIndex(const CMyListCtrl& grid, const char* name)
{
    const ColumnInfo* column = grid.FindColumnByName(name);
    return column != nullptr ? column->m_index : -1;
}
