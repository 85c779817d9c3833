#pragma once
// Cells of a grid row taken from a record: every column with a definition shows the record's
// field of its name.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string>
#include <vector>

// Calls set(column, value) for each column with a definition, with the record's field of its name.
// The values are passed as the record holds them, not copied. A record without a number of
// its own leaves the row's number under the sequence column as it is.
template <typename SetValue>
void ForEachRecordColumn(const CMyListCtrl& grid, const CRZTable& record, SetValue set)
{
    static const CString absent;
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        const ColumnInfo* info = grid.GetColumn(column);
        if (!info || !info->m_item || info->Name().IsEmpty())
            continue;
        const CString* value = record.FindValue(info->Name().str());
        if (value == nullptr && (info->m_kindFlags & GRID_KIND_SEQUENCE) != 0)
            continue;
        set(column, value ? *value : absent);
    }
}

inline void ShowRecordInRow(CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    ForEachRecordColumn(grid, record,
                        [&](int column, const CString& value) { grid.SetItemValue(rowId, column, value); });
}

// The columns of a grid that show record fields, read once for a fill of many rows. Each
// remembers where its field sat in the last record, which is where it sits in the next row of
// the same reply, so a row's cells are found without searching.
class CRecordColumns
{
  public:
    explicit CRecordColumns(const CMyListCtrl& grid)
    {
        for (int column = 0; column < grid.GetColumnCount(); ++column) {
            const ColumnInfo* info = grid.GetColumn(column);
            if (info && info->m_item && !info->Name().IsEmpty())
                m_columns.push_back({column, CParamName(std::string_view(info->Name().str())), 0});
        }
    }
    // The current row of the fill shows the record, as ShowRecordInRow shows it in a row.
    void Show(CGridRowAppender& rows, const CRZTable& record)
    {
        static const CString absent;
        for (Column& column : m_columns) {
            const CString* value = record.FindValueByName(column.name, column.position);
            rows.SetValue(column.index, value ? *value : absent);
        }
    }

  private:
    struct Column {
        int index;
        CParamName name;
        size_t position;
    };
    std::vector<Column> m_columns;
};
