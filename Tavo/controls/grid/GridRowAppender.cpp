/*
 * Appends rows to a grid and fills their cells without searching for the row or column again at
 * each write. The constructor works out one plan per column; AddRow inserts a row and locates its
 * cells as a start pointer per column plus a shared offset. The setters write to the row added
 * last, so AddRow comes first. SetText passes its text through Prepare, which applies the filter,
 * the value menu and the total before the cell changes, while SetValue hands the cell to the
 * grid's StoreCellValue.
 */
#include "Tavo/controls/grid/GridRowAppender.h"

#include "Tavo/controls/grid/ColumnTexts.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include <algorithm>

CGridRowAppender::CGridRowAppender(CMyListCtrl& grid) : m_grid(grid)
{
    const int count = grid.GetColumnCount();
    m_plans.resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        ColumnInfo* column = grid.GetColumn(index);
        ColumnPlan& plan = m_plans[static_cast<size_t>(index)];
        plan.column = column;
        // Columns without a total are left alone: AdjustColumnTotal would change nothing there.
        plan.totals = column->m_item != nullptr && column->GetTotalKind() != TotalKind::None;
        if (column->m_item != nullptr)
            plan.texts = std::make_unique<CColumnTexts>(*column->m_item);
        plan.filtered = grid.FiltersByText(column);
        if (!plan.filtered)
            continue;
        plan.collects = grid.CollectsValues(column);
        const CString needle = grid.FilterEditorText(column);
        if (!needle.IsEmpty())
            plan.needle = CGridModel::FoldCase(needle.str());
    }
}

CGridRowAppender::~CGridRowAppender() = default;

int CGridRowAppender::AddRow(const char* firstText)
{
    const int id = m_grid.InsertItem(-1, firstText);
    m_row = m_grid.m_model.FindRow(id);
    // With no row found, CellOf returns null and the setters do nothing, though the id is still
    // returned.
    if (m_row == nullptr)
        return id;
    // Rows of a fill mostly share a run: the run starts are looked up again only when it changes.
    const ColumnInfo::CellPlace place = ColumnInfo::PlaceOf(m_row->m_cells.Slot());
    if (place.chunk != m_run || m_runs.size() != m_row->m_cells.size()) {
        m_runs.resize(m_row->m_cells.size());
        for (size_t c = 0; c < m_runs.size(); ++c)
            m_runs[c] = &m_grid.m_model.Column(static_cast<int>(c))->CellAt(place.chunk, 0);
        m_run = place.chunk;
    }
    m_offset = place.offset;
    return id;
}

RowItem* CGridRowAppender::CellOf(int column) const
{
    // Both vectors are indexed by column, so the shorter one sets the limit.
    if (m_row == nullptr || column < 0 || column >= static_cast<int>(std::min(m_runs.size(), m_plans.size())))
        return nullptr;
    return m_runs[static_cast<size_t>(column)] + m_offset;
}

RowItem* CGridRowAppender::Prepare(int column, const CString& text)
{
    RowItem* cell = CellOf(column);
    if (cell == nullptr)
        return nullptr;
    const ColumnPlan& plan = m_plans[static_cast<size_t>(column)];
    if (plan.filtered) {
        // The filter comes before the total: the visibility test further down then sees the row as
        // the filter left it.
        if (!plan.needle.empty() && m_row->m_visible && !CGridModel::ContainsFolded(text.str(), plan.needle))
            m_grid.HideFilteredRow(m_row);
        if (plan.collects)
            plan.column->AddValue(text);
    }
    // A new row's cell carries no flags, deadline or editor; only its text and the totals change.
    if (text == cell->Text())
        return nullptr;
    if (plan.totals && m_row->m_visible)
        m_grid.AdjustColumnTotal(*plan.column, text, cell->Text(), FALSE);
    return cell;
}

void CGridRowAppender::SetText(int column, const CString& text)
{
    if (RowItem* cell = Prepare(column, text))
        cell->SetText(text);
}

void CGridRowAppender::SetText(int column, CString&& text)
{
    // Prepare reads text by const reference, so it is still whole when it is moved into the cell.
    if (RowItem* cell = Prepare(column, text))
        cell->SetText(std::move(text));
}

void CGridRowAppender::SetValue(int column, const CString& value)
{
    if (RowItem* cell = CellOf(column)) {
        const ColumnPlan& plan = m_plans[static_cast<size_t>(column)];
        (void)m_grid.StoreCellValue(m_row, *plan.column, cell, value, plan.texts.get());
    }
}
