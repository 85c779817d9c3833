/*
 * Colours the rows of the e-commerce order grid from each record's state and from the column
 * names. Paint sets the whole row's text and background first, then goes over the tinted columns
 * one by one. The column tints are worked out from the grid's layout and kept between calls, so
 * painting a row does not search the name table again until the columns change.
 */
#include "Tavo/wms/eorders/EOrderRowPainter.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

// Pairs a value of the record's "wos" field with the row background it gets.
struct EOrderStateColour {
    const char* state;
    COLORREF background;
};

constexpr EOrderStateColour kEOrderStateColours[] = {
    {"wr", kPalettePinkCell},       {"rv", kPaletteLightSkyBlueCell},   {"pc", kPalettePaleGreenCell},
    {"vf", kPaletteDarkSalmonCell}, {"pk", kPaletteLightGoldenrodCell}, {"wo", kPaletteLavenderCell},
    {"sv", kPalettePowderBlueCell},
};

// One background shared by several column names. Each name stands in the table once; a second
// entry would add a second tint, and the later one would be set last.
struct EOrderCellTint {
    COLORREF background;
    std::vector<const char*> columns;
};

// The list pages' shared tints; of these the order grid's own layout holds order_type,
// quantity, batch and total_fee, the rest only a layout the user saved.
const EOrderCellTint kEOrderCellTints[] = {
    {kPaletteLightSkyBlueCell,
     {"type", "transport_type", "settlement_type", "order_type", "warehouse_location_code", "increase_fee"}},
    {kPaletteLightPinkCell,
     {"actual_delivery_fee", "stock", "quantity", "r_delivery_fee", "s_total_fee", "d_delivery_fee"}},
    {kPalettePaleGoldenrodCell, {"actual_pickup_fee", "batch", "r_pickup_fee", "d_total_fee"}},
    {kPaletteLavenderCell, {"department_name"}},
    {kPalettePinkCell, {"ts_total_fee", "warehouse_order_type", "r_transit_fee", "profit"}},
    {kPaletteLemonChiffonCell,
     {"safety_stock", "pallet_inventory", "package_quantity", "prepay_payment_type"}},
    {kPaletteLightSkyBlue2Cell, {"is_truck_delivery", "bulk_quantity", "real_total_fee"}},
    {kPaletteTanCell, {"dest_station_name", "decrease_fee", "pallet_number"}},
    {kPaletteDarkSeaGreenCell, {"split_type", "damaged_quantity", "s_rebate", "r_remark"}},
    {kPaletteLightSalmonCell, {"amount", "total_fee", "r_total_fee", "balance"}},
    {kPalettePaleGreenCell, {"v_amount", "v_total_fee", "v_freight", "v_r_total_fee", "is_hold"}},
    {kPaletteDarkSalmonCell, {"n_amount", "n_total_fee", "n_freight"}},
};

} // namespace

// Gives the background for a state by exact match, and 0 for a state outside the table, which
// Paint passes on as the row background.
COLORREF CEOrderRowPainter::StateBackground(const CString& state)
{
    for (const EOrderStateColour& colour : kEOrderStateColours) {
        if (state == colour.state)
            return colour.background;
    }
    return 0;
}

const std::vector<CEOrderRowPainter::Tint>& CEOrderRowPainter::TintsFor(CMyListCtrl* grid)
{
    // The cached tints hold column indexes, so they are good only while the layout stays the same;
    // a change rebuilds the whole list.
    if (!m_columns.Changed(grid, "wos"))
        return m_tints;
    m_tints.clear();
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        // Sequence columns and columns without an item have no name to look up and get no tint.
        if (column == nullptr || column->m_item == nullptr || (column->m_kindFlags & GRID_KIND_SEQUENCE) != 0)
            continue;
        const CString& name = column->m_item->name;
        if (name == "wos") {
            // The state column is flagged so that Paint can leave it out for some rows, and it
            // bypasses the name table.
            m_tints.push_back({index, true, kPaletteStateCell});
            continue;
        }
        for (const EOrderCellTint& tint : kEOrderCellTints) {
            for (const char* tinted : tint.columns) {
                if (name == tinted)
                    m_tints.push_back({index, false, tint.background});
            }
        }
    }
    return m_tints;
}

void CEOrderRowPainter::Paint(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // The colouring switch is asked only when there is a session; without one, rows are coloured.
    // When it is off, nothing is set or reset here.
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue("wos");
    // Both branches set both colours, so a row that is no longer invalid loses its grey at the
    // next paint.
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
    } else {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, StateBackground(state));
    }
    for (const Tint& tint : TintsFor(grid)) {
        // This tests the state text, not the is_invalid flag above: a grey row with another state
        // still gets its state cell tinted.
        if (tint.stateColumn && state == "invalid")
            continue;
        grid->SetItemTextColor(rowId, tint.column, kPaletteText);
        grid->SetItemBkColor(rowId, tint.column, tint.background);
    }
}
