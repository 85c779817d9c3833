/*
 * Compares the grid, tag and column items with those remembered, and replaces them all at any
 * difference.
 */
#include "Tavo/controls/grid/GridColumnSet.h"

#include "Tavo/controls/grid/MyListCtrl.h"

namespace
{

const CControlItem* ItemOfColumn(const CMyListCtrl& grid, int index)
{
    const ColumnInfo* column = grid.GetColumn(index);
    return column != nullptr ? column->m_item : nullptr;
}

} // namespace

bool CGridColumnSet::Changed(const CMyListCtrl* grid, const std::string& tag)
{
    const int count = grid->GetColumnCount();
    // The sizes are compared first, so the loop cannot index past m_columns.
    bool same = grid == m_grid && tag == m_tag && static_cast<size_t>(count) == m_columns.size();
    for (int index = 0; same && index < count; ++index)
        same = ItemOfColumn(*grid, index) == m_columns[static_cast<size_t>(index)];
    if (same)
        return false;
    m_grid = grid;
    m_tag = tag;
    m_columns.clear();
    // Only addresses are kept; a column without an item is remembered as null.
    for (int index = 0; index < count; ++index)
        m_columns.push_back(ItemOfColumn(*grid, index));
    return true;
}
