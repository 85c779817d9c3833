// Row and cell colours of the list pages: grey rows for invalid and closed documents, fee cells
// by their closing and write-off state, and fixed colours for some columns.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridColumnSet.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "src/numbers/FixedPoint.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// One entry of the tables below. The name is matched exactly against a grid column's name; for a
// fee it is also the record field the amount is read from and the middle part of its flag:
// "prepay" is painted by its own value and by "is_prepay_closed".
struct ColumnColor {
    const char* column;
    COLORREF background;
};

// Used in place of kOtherFees when the page's table is RZ_DISTRIBUTION_FEE, so a "prepay" column
// gets no fee colour there. The background given here shows for an open fee while
// IsMarkNotVerification is off; the other states take their colours from ColorFeeCellByFlag.
constexpr ColumnColor kDistributionFees[] = {
    {"o_collect", kPaletteMistyRoseCell},
    {"c_collect", kPaletteMistyRoseCell},
    {"o_collection_fee", kPaletteHoneydewCell},
    {"c_collection_fee", kPaletteHoneydewCell},
    {"r_increase_fee", kPaletteGainsboroCell},
    {"r_decrease_fee", kPaletteHoneydewCell},
    {"o_damaged_fee", kPaletteLavenderBlushCell},
    {"c_damaged_fee", kPaletteLavenderBlushCell},
    {"c_total_fee", kPalettePinkCell},
    {"o_total_fee", kPalettePinkCell},
};

constexpr ColumnColor kWmsOrderFees[] = {
    {"prepay", kPaletteLightPink2Cell},
    {"monthly", kPaletteGainsboroCell},
    {"r_total_fee", kPaletteLightCyanCell},
};

constexpr ColumnColor kTOrderFees[] = {
    {"r_total_fee", kPaletteLightCyanCell},
    {"total_fee", kPaletteLightCyanCell},
    {"collect", kPaletteHoneydewCell},
    {"collection_fee", kPaletteLavenderBlushCell},
};

// Cells of the T-order pages painted plainly, not by fee state.
constexpr ColumnColor kTOrderPlainCells[] = {
    {"p_total_fee", kPaletteThistleCell},
    {"v_p_total_fee", kPaletteHoneydewCell},
};

// The fallback for tables without a fee list of their own. "days_timeout" holds a number of days,
// not an amount, and has its own open or closed rule in ColorRowByState.
constexpr ColumnColor kOtherFees[] = {
    {"prepay", kPaletteLightPink2Cell},
    {"owed", kPaletteMistyRoseCell},
    {"collect", kPaletteHoneydewCell},
    {"receipt_pay", kPaletteThistleCell},
    {"monthly", kPaletteGainsboroCell},
    {"collect_card", kPaletteHoneydewCell},
    {"card", kPaletteLavenderBlushCell},
    {"d_freight", kPaletteLavenderBlushCell},
    {"rebate", kPaletteLemonChiffon2Cell},
    {"info_fee", kPaletteLemonChiffon2Cell},
    {"insurance", kPaletteLemonChiffon2Cell},
    {"tax_amount", kPaletteLemonChiffon2Cell},
    {"other_fee", kPaletteLemonChiffon2Cell},
    {"oil_card", kPaletteBisqueCell},
    {"other_cost", kPaletteBeigeCell},
    {"damaged_fee", kPaletteBeigeCell},
    {"d_damaged_fee", kPaletteBeigeCell},
    {"r_damaged_fee", kPaletteBeigeCell},
    {"decreased_fee", kPalettePaleGoldenrodCell},
    {"r_freight", kPaletteLightCyanCell},
    {"collection_fee", kPaletteHoneydewCell},
    {"collection", kPaletteHoneydewCell},
    {"c_collection_fee", kPaletteHoneydewCell},
    {"collect_freight", kPaletteHoneydewCell},
    {"c_collect", kPaletteHoneydewCell},
    {"d_forklift_fee", kPaletteHoneydewCell},
    {"d_warehouse_in_fee", kPaletteHoneydewCell},
    {"d_loading_fee", kPaletteHoneydewCell},
    {"d_unloading_fee", kPaletteHoneydewCell},
    {"d_other_fee", kPaletteHoneydewCell},
    {"consumable_deposit", kPaletteHoneydewCell},
    {"deposit", kPaletteHoneydewCell},
    {"days_timeout", kPaletteHoneydewCell},
};

// Looked up on any table, whatever the fee state. These cells are painted after the fee cells, so
// a name that stood in both a fee table and this one would lose its fee colour.
constexpr ColumnColor kFixedColumns[] = {
    {"statement_state", kPaletteStateCell},
    {"r_amount", kPaletteLightPinkCell},
    {"b_drayage_fee", kPaletteLightPinkCell},
    {"b_collect_freight", kPaletteLightPinkCell},
    {"b_collection_fee", kPaletteLightPinkCell},
    {"is_closed", kPaletteLightSkyBlueCell},
    {"bad_debt", kPaletteLightSalmon2Cell},
    {"is_verified", kPaletteLavenderCell},
    {"department_name", kPaletteLavenderCell},
    {"total_fee", kPaletteDarkSeaGreenCell},
    {"amount", kPaletteLightSalmonCell},
    {"v_amount", kPaletteKhakiCell},
    {"order_type", kPalettePinkCell},
};

// Linear search in which the first match wins; nullptr means the column has no colour in this
// table. The result points into a constant table, so the paint plan can keep it without copying.
template <size_t N> const ColumnColor* FindColumnColor(const ColumnColor (&table)[N], const std::string& name)
{
    for (const ColumnColor& entry : table) {
        if (name == entry.column)
            return &entry;
    }
    return nullptr;
}

// A missing field counts as not set, and so does any value other than exactly "1".
bool IsFieldOne(const CRZTable& record, std::string_view fieldName)
{
    const CString* value = record.FindValue(fieldName);
    return value && value->str() == "1";
}

// place: where the field sat in the last record looked at.
bool IsFieldOne(const CRZTable& record, std::string_view fieldName, size_t& place)
{
    const CString* value = record.FindValue(fieldName, place);
    return value && value->str() == "1";
}

bool IsTOrderTable(const CString& table)
{
    return table == "RZ_T_ORDER" || table == "RZ_T_ORDER_EXPENSE";
}

} // namespace

// How each grid column is painted on this page: worked out once per set of columns and table,
// so that a fill of thousands of rows does not compare every column name on every row.
struct CRZMainClientSubDlg::ColumnPaintPlan {
    // The pointers refer to entries of the constant tables above and outlive the plan. In feeCells
    // one of the two is set; in fixedCells it is always plain, so that loop reads it without a
    // check.
    struct Cell {
        int column;
        const ColumnColor* fee;   // by fee state through ColorFeeCell
        const ColumnColor* plain; // text kPaletteText on this background
        std::string closedFlag;   // the fee's own closed flag, "is_<fee>_closed"
        size_t closedFlagPlace;   // where it sat in the last record
    };
    // Tells PaintPlanFor whether the columns or the table differ from those the cells were worked
    // out for.
    CGridColumnSet columns; // and the table
    std::vector<Cell> feeCells;
    std::vector<Cell> fixedCells;
    // Where the row's flags sat in the last record: the rows of one fill hold the same fields.
    size_t closedPlace = 0;
    size_t invalidPlace = 0;
};

void CRZMainClientSubDlg::PaintPlanDeleter::operator()(ColumnPaintPlan* plan) const
{
    // Defined here because the plan's full type is known only in this file; deleting it needs the
    // complete type for the vectors inside to be destroyed.
    delete plan;
}

// Returns the page's plan, building it on first use and refilling it when the columns or the table
// change. The reference stays owned by m_paintPlan, and callers update the remembered field places
// through it.
CRZMainClientSubDlg::ColumnPaintPlan& CRZMainClientSubDlg::PaintPlanFor(CMyListCtrl* grid)
{
    if (!m_paintPlan)
        m_paintPlan.reset(new ColumnPaintPlan);
    ColumnPaintPlan& plan = *m_paintPlan;
    if (!plan.columns.Changed(grid, m_tableName.str()))
        return plan;
    // Old entries carry column indexes of the previous layout, so both lists are emptied before
    // they are filled again.
    plan.feeCells.clear();
    plan.fixedCells.clear();
    const bool tOrder = IsTOrderTable(m_tableName);
    const ColumnInfo* first = grid->GetFirstColumn();
    // Counting starts at the first column's own index, which need not be 0, because the indexes
    // stored here are later handed to SetItemTextColor and SetItemBkColor. Columns without an item
    // have no name to look up and are skipped.
    for (int index = first ? first->m_index : 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column || !column->m_item)
            continue;
        const std::string name = column->Name().str();
        const ColumnColor* fee = nullptr;
        const ColumnColor* plain = nullptr;
        if (m_tableName == "RZ_DISTRIBUTION_FEE")
            fee = FindColumnColor(kDistributionFees, name);
        else if (m_tableName == "WMS_ORDER")
            fee = FindColumnColor(kWmsOrderFees, name);
        else if (tOrder) {
            fee = FindColumnColor(kTOrderFees, name);
            plain = FindColumnColor(kTOrderPlainCells, name);
        } else
            fee = FindColumnColor(kOtherFees, name);
        // The flag name is joined here once, so painting a row builds no strings: for "collect" it
        // is "is_collect_closed". A column found in neither table gets no entry and keeps the
        // row's colours.
        if (fee || plain)
            plan.feeCells.push_back(
                {index, fee, plain, fee ? std::string("is_") + fee->column + "_closed" : "", 0});
        if (const ColumnColor* fixed = FindColumnColor(kFixedColumns, name)) {
            // On the T-order tables "total_fee" is already a fee cell. A fixed entry would be
            // painted later and hide its open or closed state.
            if (!(tOrder && name == "total_fee"))
                plan.fixedCells.push_back({index, nullptr, fixed, std::string(), 0});
        }
    }
    return plan;
}

// When PaintRowByDef returns true the page definition has dealt with the row, and neither the base
// class nor the state colours touch it. Otherwise the base class goes first, so that the state
// colours are laid over its result.
void CRZMainClientSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (m_def != nullptr && grid != nullptr && record != nullptr &&
        PaintRowByDef(*m_def, *grid, rowId, *record))
        return;
    CMyDialog::FormatRow(grid, rowId, record);
    (void)ColorRowByState(grid, rowId, record);
}

// Paints from the general to the particular: the whole row, then fee cells, then fixed columns,
// each step overwriting the one before. The result is 0 on every path and FormatRow ignores it.
int CRZMainClientSubDlg::ColorRowByState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return 0;
    ColumnPaintPlan& plan = PaintPlanFor(grid);
    // Read before the invalid test because it is needed twice: for the row's grey and as the
    // starting state of each fee below.
    const bool closedRow = IsFieldOne(*record, "is_closed", plan.closedPlace);
    // Invalid wins over closed for the row's look: a row with both flags gets the 128 text on the
    // 250 background. Its fees still count as closed, since closedRow stays true.
    if (IsFieldOne(*record, "is_invalid", plan.invalidPlace)) {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
    } else if (closedRow) {
        grid->SetRowTextColor(rowId, kPaletteGrey80RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey204RowBack);
    }
    const CDialogEnvironment& session = DialogEnvironment();
    const bool noBackgrounds = session.IsRowColoringOff();
    const bool markOpen = session.IsMarkNotVerification();
    // The row greys are already set at this point, so the two settings govern the cells alone.
    // With backgrounds off but marking on, the loop still has to run to mark open fees.
    if (noBackgrounds && !markOpen)
        return 0;
    // Taken by non-const reference because IsFieldOne writes the place it found back into the cell
    // for the next row.
    for (ColumnPaintPlan::Cell& cell : plan.feeCells) {
        if (cell.plain) {
            grid->SetItemTextColor(rowId, cell.column, kPaletteText);
            grid->SetItemBkColor(rowId, cell.column, cell.plain->background);
            continue;
        }
        bool closed = closedRow;
        // A waybill overdue by at least a day counts as open.
        if (std::strcmp(cell.fee->column, "days_timeout") == 0) {
            const CString* days = record->FindValue("days_timeout");
            // Replaces the row's closed state instead of adding to it. "3" makes the cell open
            // even on a closed row, unless the field's own flag is "1"; "0", a missing value or a
            // negative one makes it closed, and with no positive value the cell is then left
            // unpainted.
            closed = std::atoi(days ? days->GetString() : "") < 1;
        }
        // As ColorFeeCell does, with the fee's closed flag named once per set of columns.
        ColorFeeCellByFlag(cell.fee->column,
                           closed || IsFieldOne(*record, cell.closedFlag, cell.closedFlagPlace), cell.column,
                           record, cell.fee->background, grid, rowId);
    }
    if (noBackgrounds)
        return 0;
    // Skipped above when backgrounds are off, since these colours say nothing about an open fee.
    for (const ColumnPaintPlan::Cell& cell : plan.fixedCells) {
        grid->SetItemTextColor(rowId, cell.column, kPaletteText);
        grid->SetItemBkColor(rowId, cell.column, cell.plain->background);
    }
    return 0;
}

// Entry for callers that have no paint plan: it builds the flag name on each call. With
// keepDefault the given background is applied and the record is not read; otherwise record must
// not be null, because the flag is looked up in it.
void CRZMainClientSubDlg::ColorFeeCell(const char* feeName, BOOL closed, int column, CRZTable* record,
                                       COLORREF background, CMyListCtrl* grid, int rowId, BOOL keepDefault)
{
    if (keepDefault) {
        grid->SetItemTextColor(rowId, column, kPaletteText);
        grid->SetItemBkColor(rowId, column, background);
        return;
    }
    const std::string closedFlag = std::string("is_") + feeName + "_closed";
    ColorFeeCellByFlag(feeName, closed || IsFieldOne(*record, closedFlag), column, record, background, grid,
                       rowId);
}

// Chooses the colours of one fee cell. Closed fees with an amount get the closed colours unless
// row colouring is off; open fees get the open colours when marking is on, or the caller's
// background when it is off. The caller must already have merged the row's and the fee's own flag
// into closed.
void CRZMainClientSubDlg::ColorFeeCellByFlag(const char* feeName, BOOL closed, int column, CRZTable* record,
                                             COLORREF background, CMyListCtrl* grid, int rowId)
{
    const CDialogEnvironment& session = DialogEnvironment();
    if (closed) {
        // A closed fee of zero or less is left as it is, so the cell keeps the row's colours: on a
        // closed row "0" stays grey while "12.50" stands out.
        if (GetMoneyValue(record, feeName) > 0 && !session.IsRowColoringOff()) {
            grid->SetItemTextColor(rowId, column, kPaletteClosedFeeText);
            grid->SetItemBkColor(rowId, column, kPaletteClosedFeeBack);
        }
        return;
    }
    if (session.IsMarkNotVerification()) {
        if (GetMoneyValue(record, feeName) > 0) {
            grid->SetItemTextColor(rowId, column, kPaletteOpenFeeText);
            grid->SetItemBkColor(rowId, column, kPaletteOpenFeeBack);
        }
        // While marking is on, an open fee without an amount is left alone too and does not fall
        // back to the background from the table.
        return;
    }
    grid->SetItemTextColor(rowId, column, kPaletteText);
    grid->SetItemBkColor(rowId, column, background);
}

// The amount as a fixed-point integer with the session's number of fee decimals. A null record or
// a missing field gives 0. The callers here only ask whether it is above 0, so the scale does not
// affect the colours.
INT64 CRZMainClientSubDlg::GetMoneyValue(CRZTable* record, const char* fieldName) const
{
    const CString* value = record ? record->FindValue(fieldName) : nullptr;
    return value ? ParseFixedPoint(value->str(), DialogEnvironment().GetFeeDecimals(false)) : 0;
}
