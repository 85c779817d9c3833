// The buttons of the warehouse document lists by the states of the ticked orders (or the
// current one), and the row and cell colours by order state.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridColumnSet.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string>
#include <vector>

namespace
{

// Decides which commands the warehouse lists enable and how their rows are coloured. UpdateButtons
// tallies the acting rows in a StateCounts and derives the enabling of its commands from those
// totals alone. PaintRowState colours a row from its record and then lays single cell colours over
// it, using a column plan that StatePlanFor keeps in m_statePlan. Both paths read an order's state
// from the field named by m_stateField, so a change of that field affects buttons and colours
// alike.
struct ColumnColor {
    const char* column;
    COLORREF background;
};

// Matched by column name, first match wins; a column not listed here keeps the colours of its row
// unless it is the state column.
constexpr ColumnColor kColumnColors[] = {
    {"order_type", kPaletteLightSkyBlueCell},
    {"warehouse_location_code", kPaletteLightSkyBlueCell},
    {"stock", kPaletteLightPinkCell},
    {"quantity", kPaletteLightPinkCell},
    {"batch", kPalettePaleGoldenrodCell},
    {"veh_status", kPalettePaleGoldenrodCell},
    {"department_name", kPaletteLavenderCell},
    {"warehouse_name", kPaletteLavenderCell},
    {"warehouse_order_type", kPalettePinkCell},
    {"safety_stock", kPaletteLemonChiffonCell},
    {"pallet_inventory", kPaletteLemonChiffonCell},
    {"package_quantity", kPaletteLemonChiffonCell},
    {"bulk_quantity", kPaletteLightSkyBlue2Cell},
    {"dest_station_name", kPaletteTanCell},
    {"pallet_number", kPaletteTanCell},
    {"wms_type", kPaletteDarkSeaGreenCell},
    {"amount", kPaletteLightSalmonCell},
    {"total_fee", kPaletteLightSalmonCell},
    {"r_total_fee", kPaletteLightSalmonCell},
    {"balance", kPaletteLightSalmonCell},
    {"v_amount", kPalettePaleGreenCell},
    {"v_total_fee", kPalettePaleGreenCell},
    {"v_freight", kPalettePaleGreenCell},
    {"v_r_total_fee", kPalettePaleGreenCell},
    {"is_hold", kPalettePaleGreenCell},
    {"n_amount", kPaletteDarkSalmonCell},
    {"n_total_fee", kPaletteDarkSalmonCell},
    {"n_freight", kPaletteDarkSalmonCell},
};

// The counts of the rows considered, by state.
struct StateCounts {
    // Set by UpdateButtons, not by Count, so it can exceed the sum of the state counts.
    int selected = 0;
    int waiting = 0;
    int draft = 0;
    int invalid = 0;
    int working = 0;
    int done = 0;
    int delivery = 0;
    int verified = 0;

    // A record raises at most one state count, and a state not named here raises none.
    // Verification is a flag beside the state, so a done and verified order raises both done and
    // verified.
    void Count(const CRZTable& record, const CString& stateField)
    {
        const CString state = record.GetValue(stateField);
        if (state == "waiting")
            ++waiting;
        else if (state == "draft")
            ++draft;
        else if (state == "invalid")
            ++invalid;
        else if (state == "working")
            ++working;
        else if (state == "done")
            ++done;
        else if (state == "delivery")
            ++delivery;
        if (record.GetValue("is_verified") == "1")
            ++verified;
    }
};

struct RowColors {
    COLORREF text;
    COLORREF background;
};

// The first matching rule wins, so the order of the tests is the priority. An order in state
// "done" with is_verified "1" gets the lavender row, not the grey one, and an invalid order is
// grey whatever its other flags say.
RowColors RowColorsOf(const CRZTable& record, const CString& state)
{
    if (state == "invalid" || record.GetValue("is_invalid") == "1")
        return {kPaletteGrey128RowText, kPaletteGrey250RowBack};
    if (record.GetValue("is_verified") == "1")
        return {kPaletteText, kPaletteLavenderRowBack};
    if (record.GetValue("is_closed") == "1" || record.GetValue("is_done") == "1" ||
        record.GetValue("is_hold") == "1")
        return {kPaletteText, kPalettePowderBlueRowBack};
    if (state == "waiting" || state == "waiting_in")
        return {kPaletteText, kPalettePinkRowBack};
    if (state == "done" || state == "break")
        return {kPaletteText, kPaletteGrey204RowBack};
    return {kPaletteText, 0};
}

} // namespace

void CRZWMSOrderMgSubDlg::UpdateButtons()
{
    // A page whose def keeps the base's rules off enables its tools by their own rules alone.
    if (Def() != nullptr && !Def()->baseButtonRules) {
        CRZMainClientSubDlg::UpdateButtons();
        return;
    }
    // Goes straight to CMyDialog, past the rules of CRZMainClientSubDlg; the rules below take
    // their place.
    CMyDialog::UpdateButtons();
    StateCounts n;
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    // Without a grid the counts stay 0, which turns off all the commands set below.
    if (CMyListCtrl* grid = GridOfList(list)) {
        (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool current) {
            // A current row acting without ticks counts as one selected row; as soon as rows are
            // ticked, their number replaces it.
            if (current)
                n.selected = 1;
            n.Count(record, m_stateField);
        });
        // Ticked rows without a record count as selected but in no state.
        if (const int ticked = grid->GetCheckedCount(); ticked > 0)
            n.selected = ticked;
    }
    const bool purchaseOrSales = m_tableName == "WMS_SALES_ORDER" || m_tableName == "WMS_PURCHASE_ORDER";
    // One fitting row is enough to enable a command. One waiting and one done order together
    // enable both kCmdInvalidateEntry and kCmdUndone.
    const bool open = n.waiting > 0 || n.draft > 0;
    EnableItemById(kCmdInvalidateEntry, open);
    EnableItemById(kCmdDelete, n.invalid > 0);
    EnableItemById(kCmdModify, open && !m_editNew && !m_editModify);
    EnableItemById(kCmdStockOut, n.waiting > 0);
    // Purchase and sales orders can be verified only while waiting. For the other tables one
    // unverified row suffices: 3 selected with 2 verified gives 3 > 2 and enables it, 3 of 3
    // verified does not.
    EnableItemById(kCmdVerify, purchaseOrSales ? n.waiting > 0 : n.selected > n.verified);
    // Purchase and sales orders may go to done from verified as well as from working; the others
    // need a working order.
    EnableItemById(kCmdDone, purchaseOrSales ? (n.verified > 0 || n.working > 0) : n.working > 0);
    EnableItemById(kCmdUndone, n.done > 0);
    EnableItemById(kCmdUnverify, n.verified > 0);
    EnableItemById(kCmdConfirmArrival, n.delivery > 0);
    // Totals are compared: 2 done orders of which 1 is verified give 2 > 1 and enable it; once all
    // the done orders are verified it is off.
    EnableItemById(kCmdCancelStockOut, n.done > n.verified);
    EnableItemById(kCmdStockIn, n.waiting > 0);
    EnableItemById(kCmdCancelStockIn, n.done > n.verified);
    EnableItemById(kCmdTransferWaybill, n.done > 0);
}

// ---- row colours ----

struct CRZWMSOrderMgSubDlg::StateColumnPlan {
    // What to paint in one column. For the state column PaintRowState makes an exception on
    // invalid orders, hence the flag.
    struct Cell {
        int column;
        bool stateColumn;
        COLORREF background;
    };
    CGridColumnSet columns; // and the state field
    std::vector<Cell> cells;
};

// The plan type is defined only in this source file, so its deletion has to be compiled here,
// where the type is complete.
void CRZWMSOrderMgSubDlg::StatePlanDeleter::operator()(StateColumnPlan* plan) const
{
    delete plan;
}

// Worked out once per set of columns, so that a fill does not compare names on every row.
CRZWMSOrderMgSubDlg::StateColumnPlan& CRZWMSOrderMgSubDlg::StatePlanFor(CMyListCtrl* grid)
{
    if (!m_statePlan)
        m_statePlan.reset(new StateColumnPlan);
    StateColumnPlan& plan = *m_statePlan;
    // The state field is part of the key because it decides which column becomes the state cell;
    // the same columns with another state field need a new plan.
    if (!plan.columns.Changed(grid, m_stateField.str()))
        return plan;
    plan.cells.clear();
    const ColumnInfo* first = grid->GetFirstColumn();
    for (int index = first ? first->m_index : 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column || !column->m_item)
            continue;
        // Tested before the colour table, so a state field that is also listed there, such as
        // veh_status, gets the state colour and a single cell entry.
        if (!m_stateField.IsEmpty() && column->m_item->name == m_stateField) {
            plan.cells.push_back({index, true, kPaletteStateCell});
            continue;
        }
        for (const ColumnColor& color : kColumnColors) {
            if (column->m_item->name == color.column) {
                plan.cells.push_back({index, false, color.background});
                break;
            }
        }
    }
    return plan;
}

void CRZWMSOrderMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return;
    // Colouring is a session setting; without a session it stays on.
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = m_stateField.IsEmpty() ? CString() : record->GetValue(m_stateField);
    // The row colours go first, since the cell colours below are meant to override them.
    const RowColors colors = RowColorsOf(*record, state);
    grid->SetRowTextColor(rowId, colors.text);
    grid->SetRowBkColor(rowId, colors.background);
    for (const StateColumnPlan::Cell& cell : StatePlanFor(grid).cells) {
        if (cell.stateColumn) {
            // On an invalid order the state cell keeps the row's grey.
            if (state != "invalid")
                grid->SetItemBkColor(rowId, cell.column, cell.background);
            continue;
        }
        // The text colour is set again because the row may have grey text: listed cells of an
        // invalid order still show normal text on their own background.
        grid->SetItemTextColor(rowId, cell.column, kPaletteText);
        grid->SetItemBkColor(rowId, cell.column, cell.background);
    }
}
