#include "Tavo/wms/eorders/EOrderRowPainter.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

struct EOrderStateColour {
    const char* state;
    COLORREF background;
};

constexpr EOrderStateColour kEOrderStateColours[] = {
    {"wr", RGB(255, 204, 204)}, {"rv", RGB(135, 206, 250)}, {"pc", RGB(152, 245, 152)}, {"vf", RGB(252, 157, 153)},
    {"pk", RGB(254, 255, 204)}, {"wo", RGB(220, 226, 241)}, {"sv", RGB(198, 217, 241)},
};

struct EOrderCellTint {
    COLORREF background;
    std::vector<const char*> columns;
};

// The list pages' shared tints; of these the order grid's own layout holds order_type,
// quantity, batch and total_fee, the rest only a layout the user saved.
const EOrderCellTint kEOrderCellTints[] = {
    {RGB(135, 206, 250),
     {"type", "transport_type", "settlement_type", "order_type", "warehouse_location_code", "increase_fee"}},
    {RGB(251, 160, 195), {"actual_delivery_fee", "stock", "quantity", "r_delivery_fee", "s_total_fee", "d_delivery_fee"}},
    {RGB(204, 255, 153), {"actual_pickup_fee", "batch", "r_pickup_fee", "d_total_fee"}},
    {RGB(220, 226, 241), {"department_name"}},
    {RGB(255, 204, 204), {"ts_total_fee", "warehouse_order_type", "r_transit_fee", "profit"}},
    {RGB(255, 255, 170), {"safety_stock", "pallet_inventory", "package_quantity", "prepay_payment_type"}},
    {RGB(135, 203, 250), {"is_truck_delivery", "bulk_quantity", "real_total_fee"}},
    {RGB(228, 162, 162), {"dest_station_name", "decrease_fee", "pallet_number"}},
    {RGB(155, 200, 150), {"split_type", "damaged_quantity", "s_rebate", "r_remark"}},
    {RGB(255, 153, 153), {"amount", "total_fee", "r_total_fee", "balance"}},
    {RGB(152, 245, 152), {"v_amount", "v_total_fee", "v_freight", "v_r_total_fee", "is_hold"}},
    {RGB(252, 157, 153), {"n_amount", "n_total_fee", "n_freight"}},
};

} // namespace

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
    if (!m_columns.Changed(grid, "wos"))
        return m_tints;
    m_tints.clear();
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr || column->m_item == nullptr || (column->m_kindFlags & GRID_KIND_SEQUENCE) != 0)
            continue;
        const CString& name = column->m_item->name;
        if (name == "wos") {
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
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue("wos");
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, RGB(128, 128, 128));
        grid->SetRowBkColor(rowId, RGB(250, 250, 250));
    } else {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, StateBackground(state));
    }
    for (const Tint& tint : TintsFor(grid)) {
        if (tint.stateColumn && state == "invalid")
            continue;
        grid->SetItemTextColor(rowId, tint.column, kPaletteText);
        grid->SetItemBkColor(rowId, tint.column, tint.background);
    }
}
