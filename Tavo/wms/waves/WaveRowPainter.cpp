/*
 * Colours one grid row from its record in two layers: the whole row by invalidation or state, then
 * the state column's cells on top. The second layer must come last, or the row colour would cover
 * the tint. The column positions are kept between calls, so painting many rows does not search the
 * columns each time.
 */
#include "Tavo/wms/waves/WaveRowPainter.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

constexpr const char* kWaveStateField = "wvs";

struct WaveStateColour {
    const char* state;
    COLORREF background;
};

constexpr WaveStateColour kWaveStateColours[] = {
    {"e", kPalettePaleGreenCell},
    {"w", kPalettePinkCell},
    {"d", kPaletteLightGoldenrodCell},
};

} // namespace

// 0 means no colour here, although as a COLORREF it is black; a state therefore cannot be given a
// black background.
COLORREF CWaveRowPainter::StateBackground(const CString& state)
{
    for (const WaveStateColour& colour : kWaveStateColours) {
        if (state == colour.state)
            return colour.background;
    }
    return 0;
}

const std::vector<int>& CWaveRowPainter::StateColumns(CMyListCtrl* grid)
{
    // The kept indexes are positions in the grid, so they are rebuilt when the column set changes.
    if (!m_columns.Changed(grid, kWaveStateField))
        return m_stateColumns;
    m_stateColumns.clear();
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr || column->m_item == nullptr || (column->m_kindFlags & GRID_KIND_SEQUENCE) != 0)
            continue;
        if (column->m_item->name == kWaveStateField)
            m_stateColumns.push_back(index);
    }
    return m_stateColumns;
}

void CWaveRowPainter::Paint(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // The switch is consulted only when there is a session; without one, rows are coloured.
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue(kWaveStateField);
    // Invalidation wins over the state: a record in state "w" with is_invalid "1" turns grey, not
    // pink, though its state cell is still tinted below.
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
    } else if (const COLORREF background = StateBackground(state); background != 0) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, background);
    }
    // This tests the state code, not is_invalid; such a row keeps its state cell in the row's own
    // colours.
    if (state == "invalid")
        return;
    for (const int column : StateColumns(grid)) {
        grid->SetItemTextColor(rowId, column, kPaletteText);
        grid->SetItemBkColor(rowId, column, kPaletteStateCell);
    }
}
