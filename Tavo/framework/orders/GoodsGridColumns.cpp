// The data columns of a goods grid.

#include "Tavo/framework/orders/GoodsGridColumns.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"

std::vector<ColumnInfo*> GoodsDataColumns(const CMyListCtrl& grid)
{
    std::vector<ColumnInfo*> columns;
    const ColumnInfo* first = grid.GetFirstColumn();
    if (first == nullptr)
        return columns;
    // Counts from the first column's own m_index, not from 0, which leaves out whatever stands
    // before it; an index for which the grid returns null is skipped.
    for (int index = first->m_index; index < grid.GetColumnCount(); ++index) {
        if (ColumnInfo* column = grid.GetColumn(index))
            columns.push_back(column);
    }
    return columns;
}
