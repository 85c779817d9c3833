/*
 * Colours the rows of a task grid in two layers, the row first and then single cells over it. A
 * page gets the row's background from its own state table through TaskStateBackground and passes
 * it to PaintTaskRow, which finds cell tints by column name in a constant table shared by the
 * pages. No state is kept between calls, so a row whose state changes has to be painted again.
 */
#include "Tavo/wms/tasks/TaskRowPainter.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include <cstring>

namespace
{

struct TaskCellTint {
    const char* column;
    COLORREF background;
};

// The shared tints of the list pages; most columns only appear in a layout the user saved.
constexpr TaskCellTint kTaskCellTints[] = {
    {"", kPaletteLightSkyBlueCell},
    {"actual_pickup_fee", kPalettePaleGoldenrodCell},
    {"prepay", kPalettePinkCell},
    {"monthly", kPalettePinkCell},
    {"max_amount", kPalettePinkCell},
    {"d_unloading_fee", kPaletteLemonChiffonCell},
    {"is_truck_delivery", kPaletteLightSkyBlue2Cell},
    {"dest_station_name", kPaletteTanCell},
    {"decrease_fee", kPaletteTanCell},
    {"d_warehouse_in_fee", kPaletteTanCell},
    {"split_type", kPaletteDarkSeaGreenCell},
    {"damaged_quantity", kPaletteDarkSeaGreenCell},
    {"counted_qty", kPaletteLightSalmonCell},
    {"adjust_qty", kPaletteKhakiCell},
};

} // namespace

COLORREF TaskStateBackground(const char* state, const TaskStateColour* table, std::size_t count)
{
    // A null state never enters the loop and gets 0. If a code stands twice in the table, the
    // first entry wins.
    for (std::size_t n = 0; state != nullptr && n < count; ++n) {
        if (std::strcmp(state, table[n].state) == 0)
            return table[n].background;
    }
    return 0;
}

void PaintTaskRow(CMyListCtrl* grid, int rowId, COLORREF background, const char* stateField)
{
    if (grid == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, background);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        // The sequence column has no definition and keeps the row's colours.
        if (column == nullptr || column->m_item == nullptr || (column->m_kindFlags & GRID_KIND_SEQUENCE) != 0)
            continue;
        const CString& name = column->Name();
        COLORREF tint = 0;
        // The state column is tested before the table, so its tint holds even if the table also
        // names that column.
        if (name == stateField) {
            tint = kPaletteStateCell;
        } else {
            for (const TaskCellTint& cell : kTaskCellTints) {
                if (name == cell.column) {
                    tint = cell.background;
                    break;
                }
            }
        }
        // 0 means no tint was found, and the cell keeps the row's colours.
        if (tint == 0)
            continue;
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, tint);
    }
}
