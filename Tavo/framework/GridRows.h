#pragma once
// Cells of a grid row taken from a record: every column with a definition shows the record's
// field of its name.

#include "Tavo/controls/GridRecords.h"
#include "Tavo/controls/GridRowAppender.h"
#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/schema/RZTable.h"

// Calls set(column, value) for each column with a definition, with the record's field of its name.
// The values are passed as the record holds them, not copied.
template <typename SetValue>
void ForEachRecordColumn(const CMyListCtrl& grid, const CRZTable& record, SetValue set)
{
    static const CString absent;
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const ColumnInfo* info = grid.GetColumn(column);
        if (!info || !info->m_item || info->Name().IsEmpty())
            continue;
        const CString* value = record.FindValue(info->Name().str());
        set(column, value ? *value : absent);
    }
}

inline void ShowRecordInRow(CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    ForEachRecordColumn(grid, record, [&](int column, const CString& value) {
        grid.SetItemValue(rowId, column, value);
    });
}

// The same for the current row of a bulk fill.
inline void ShowRecordInRow(CGridRowAppender& rows, const CMyListCtrl& grid, const CRZTable& record)
{
    ForEachRecordColumn(grid, record, [&](int column, const CString& value) { rows.SetValue(column, value); });
}
