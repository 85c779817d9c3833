/*
 * Appends rows to a grid with the column filters worked out once, in the constructor, instead of
 * for each cell. AddRow makes its row the current one, and SetText and SetValue then fill that
 * row; without a row or cell they do nothing. Columns and filter texts must not change while an
 * appender is in use.
 */
#include "Tavo/controls/GridRowAppender.h"

#include "Tavo/controls/MyListCtrl.h"

CGridRowAppender::CGridRowAppender(CMyListCtrl& grid) : m_grid(grid)
{
    const int count = grid.GetColumnCount();
    m_filters.resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        ColumnFilter& filter = m_filters[static_cast<size_t>(index)];
        filter.filtered = grid.FiltersByText(column);
        if (!filter.filtered)
            continue;
        filter.collects = grid.CollectsValues(column);
        const CString needle = grid.FilterEditorText(column);
        // An empty needle hides no row, but the column may still collect values.
        if (!needle.IsEmpty())
            filter.needle = CGridModel::FoldCase(needle.str());
    }
}

int CGridRowAppender::AddRow(const char* firstText)
{
    const int id = m_grid.InsertItem(-1, firstText);
    m_row = m_grid.m_model.FindRow(id);
    return id;
}

void CGridRowAppender::SetText(int column, CString text)
{
    RowItem* cell = m_row != nullptr ? m_row->Cell(column) : nullptr;
    if (cell == nullptr)
        return;
    // Relies on the column count being the one the constructor saw.
    const ColumnFilter& filter = m_filters[static_cast<size_t>(column)];
    if (filter.filtered) {
        if (!filter.needle.empty() && m_row->m_visible &&
            !CGridModel::ContainsFolded(text.str(), filter.needle))
            m_grid.HideFilteredRow(m_row);
        if (filter.collects)
            cell->m_column->AddValue(text);
    }
    // A new row's cell carries no flags, deadline or editor; only its text and the totals change.
    if (text != cell->m_text) {
        // The filter has already run, so text that hid its row is not counted in the total.
        if (m_row->m_visible)
            m_grid.AdjustColumnTotal(cell, text, cell->m_text, FALSE);
        // Stored last, because the total needs the old text as well as the new.
        cell->m_text = std::move(text);
    }
}

// Goes through the grid's own StoreCellValue and does not use the prepared filters.
void CGridRowAppender::SetValue(int column, const CString& value)
{
    RowItem* cell = m_row != nullptr ? m_row->Cell(column) : nullptr;
    if (cell != nullptr)
        (void)m_grid.StoreCellValue(m_row, cell, value);
}
