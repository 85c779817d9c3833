#pragma once
// Cells of a grid row taken from a record: every column with a definition shows the record's
// field of its name.

#include "Tavo/controls/GridRecords.h"
#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/schema/RZTable.h"

inline void ShowRecordInRow(CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const ColumnInfo* info = grid.GetColumn(column);
        if (info && info->m_item && !info->Name().IsEmpty())
            grid.SetItemValue(rowId, column, record.GetValue(info->Name()));
    }
}
