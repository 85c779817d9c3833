/*
 * Paints one statement line: first the whole row by its settlement and kind, then the single cells
 * that have colours in a fixed table. FormatStatementLine matches the grid's columns to that table
 * through FindFeeCell and keeps the result in a layout for the thread. Later lines reuse the
 * layout while the columns, their names and the page kind stay the same; otherwise it is taken
 * afresh before any cell is painted.
 */
#include "Tavo/finance/statements/StatementLineColours.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{

// Up to three columns share one set of colours and one settled flag; entries not given in the
// initializer are null.
struct FeeCellColours {
    const char* columns[3];
    const char* closedFlag; // null: the cell has one colour
    COLORREF closedText;
    COLORREF closedBack;
    COLORREF openText;
    COLORREF openBack;
    bool markedWhenOpen = false; // with "mark_not_verification" an open positive amount shows in red
};

// Rows with a null flag count as closed at all times, so their open colours of 0 are never
// painted. A column name belongs in one row only, because the look-up keeps the first row that
// lists it.
const FeeCellColours kFeeCells[] = {
    {{"prepay"},
     "is_prepay_closed",
     kPaletteClosedFeeText,
     kPaletteClosedFeeBack,
     kPaletteText,
     kPaletteLightPink2Cell,
     false},
    {{"collect", "collect_freight"},
     "is_collect_closed",
     kPaletteText,
     kPaletteLightGreen2Cell,
     kPaletteText,
     kPaletteHoneydewCell,
     false},
    {{"receipt_pay"},
     "is_receipt_pay_closed",
     kPaletteText,
     kPalettePlumCell,
     kPaletteText,
     kPaletteThistleCell},
    {{"owed"}, "is_owed_closed", kPaletteText, kPaletteGrey204Cell, kPaletteText, 0},
    {{"monthly"},
     "is_monthly_closed",
     kPaletteText,
     kPaletteSkyBlueCell,
     kPaletteText,
     kPaletteGainsboroCell},
    {{"card", "collection_fee"},
     "is_card_closed",
     kPaletteText,
     kPalettePinkCell,
     kPaletteText,
     kPaletteLavenderBlushCell,
     false},
    {{"rebate"},
     "is_rebate_closed",
     kPaletteText,
     kPaletteDarkKhakiCell,
     kPaletteText,
     kPaletteLemonChiffon2Cell,
     false},
    {{"oil_card"},
     "is_oil_card_closed",
     kPaletteText,
     kPaletteSandyBrownCell,
     kPaletteText,
     kPaletteBisqueCell,
     false},
    {{"forklift_fee", "r_forklift_fee"},
     "is_forklift_fee_closed",
     kPaletteText,
     kPaletteLightBlue2Cell,
     kPaletteText,
     kPaletteLightCyanCell,
     false},
    {{"loading_fee", "r_unloading_fee"},
     "is_loading_fee_closed",
     kPaletteText,
     kPalettePaleGoldenrod2Cell,
     kPaletteText,
     kPaletteBeigeCell,
     false},
    {{"total_fee", "r_total_fee"}, nullptr, kPaletteText, kPaletteLightSalmonCell, 0, 0, false},
    {{"c_amount", "c_collect_freight", "c_collection_fee"},
     nullptr,
     kPaletteText,
     kPaletteWhiteCell,
     0,
     0,
     false},
    {{"ssi_type"}, nullptr, kPaletteText, kPalettePaleGreen2Cell, 0, 0, false},
};

// The columns the info page leaves in the row's colours.
constexpr std::string_view kDialogOnlyColumns[] = {"collect_freight", "collection_fee", "r_forklift_fee",
                                                   "r_unloading_fee", "r_total_fee",    "c_collect_freight",
                                                   "c_collection_fee"};

// Each column of a line's colours by its name.
const FeeCellColours* FindFeeCell(std::string_view column, bool allColumns)
{
    // Built once, on the first call. The keys view string literals and the values point into
    // kFeeCells, so both stay valid for the whole run.
    static const std::unordered_map<std::string_view, const FeeCellColours*> byName = [] {
        std::unordered_map<std::string_view, const FeeCellColours*> names;
        for (const FeeCellColours& cell : kFeeCells) {
            for (const char* name : cell.columns) {
                // Unused places in columns are null, and a string_view must not be made from a
                // null pointer.
                if (name != nullptr)
                    names.emplace(name, &cell);
            }
        }
        return names;
    }();
    const auto found = byName.find(column);
    if (found == byName.end())
        return nullptr;
    // Null here means "no colours of its own": with allColumns false, "collect_freight" gets null
    // while "collect", from the same table row, still gets its colours.
    if (!allColumns && std::find(std::begin(kDialogOnlyColumns), std::end(kDialogOnlyColumns), column) !=
                           std::end(kDialogOnlyColumns))
        return nullptr;
    return found->second;
}

// A grid's columns that have colours of their own, with the fields each reads. Lines come many
// to a grid of one layout, so the look-ups by name are made once for the layout, and each field
// is looked for first where it sat in the line before.
struct ColouredColumn {
    int column;
    const FeeCellColours* cell;
    CParamName flag; // the settled flag's field, when the cell has one
    size_t flagAt = 0;
    CParamName amount; // the column's own field
    size_t amountAt = 0;
};

// Holds names, indexes and pointers into the static table but no pointer to a grid, so it may
// outlive the grid it was taken from.
struct LineColourLayout {
    bool allColumns = true;
    // Matches no real column index, so the first line always leads to Take.
    int first = -1;
    std::vector<std::string> names; // of the grid's columns from the first, to know the layout again
    std::vector<ColouredColumn> columns;
    // The positions of the two fields that colour the whole row. They depend on the record and not
    // on the grid's columns, so Take leaves them alone.
    size_t closedAt = 0;
    size_t typeAt = 0;

    // Compares the cheap values first and the names last. Names are needed because two grids may
    // have equally many columns in a different order, and stored indexes would then colour the
    // wrong cells.
    bool Fits(const CMyListCtrl& grid, int firstColumn, bool all) const
    {
        if (all != allColumns || firstColumn != first ||
            static_cast<size_t>(grid.GetColumnCount() - firstColumn) != names.size())
            return false;
        for (size_t i = 0; i < names.size(); ++i) {
            const ColumnInfo* info = grid.GetColumn(firstColumn + static_cast<int>(i));
            if (info == nullptr || info->Name().str() != names[i])
                return false;
        }
        return true;
    }

    void Take(const CMyListCtrl& grid, int firstColumn, bool all)
    {
        allColumns = all;
        first = firstColumn;
        names.clear();
        columns.clear();
        for (int column = firstColumn; column < grid.GetColumnCount(); ++column) {
            const ColumnInfo* info = grid.GetColumn(column);
            // A missing column still gets an empty name, so that names[i] keeps standing for
            // column firstColumn + i, as Fits expects.
            names.push_back(info != nullptr ? info->Name().str() : std::string());
            const FeeCellColours* cell = info != nullptr ? FindFeeCell(info->Name().str(), all) : nullptr;
            if (cell == nullptr)
                continue;
            // Both positions start at 0 for a new layout. Without a settled flag the name stays
            // empty, and FormatStatementLine does not look it up.
            columns.push_back({column, cell,
                               cell->closedFlag != nullptr ? CParamName(cell->closedFlag) : CParamName(), 0,
                               CParamName(info->Name().str()), 0});
        }
    }
};

const CParamName& ClosedField()
{
    static const CParamName name("is_closed");
    return name;
}

const CParamName& TypeField()
{
    static const CParamName name("ssi_type");
    return name;
}

// A field the record lacks counts as not equal, so a missing flag reads as open.
bool ValueIs(const CString* value, std::string_view text)
{
    return value != nullptr && value->str() == text;
}

} // namespace

void FormatStatementLine(CMyListCtrl* grid, int rowId, const CRZTable* record, bool allColumns)
{
    if (grid == nullptr || record == nullptr)
        return;
    // One layout per thread needs no lock, but all grids painted on that thread share it, so lines
    // alternating between two differing grids take it again each time.
    thread_local LineColourLayout layout;
    const bool rowClosed = ValueIs(record->FindValueByName(ClosedField(), layout.closedAt), "1");
    const CString* type = record->FindValueByName(TypeField(), layout.typeAt);
    grid->SetRowTextColor(rowId, kPaletteText);
    // A closed row takes the closed colour even when its type is "increase" or "decrease". The row
    // comes before the cells, whose own colours are set over it below.
    grid->SetRowBkColor(rowId, rowClosed ? kPaletteClosedRowBack
                                         : (ValueIs(type, "increase") || ValueIs(type, "decrease")
                                                ? kPaletteAdjustmentRowBack
                                                : kPalettePinkRowBack));

    const ColumnInfo* first = grid->GetFirstColumn();
    if (first == nullptr)
        return;
    if (!layout.Fits(*grid, first->m_index, allColumns))
        layout.Take(*grid, first->m_index, allColumns);
    const bool markOpen = DialogEnvironment().IsMarkNotVerification();
    // Taken by reference and not const, so the positions found for this line are kept for the next
    // one.
    for (ColouredColumn& coloured : layout.columns) {
        const FeeCellColours* cell = coloured.cell;
        const int column = coloured.column;
        // A closed row settles all its fees, so the cell's own flag is not looked up.
        const CString* flag = cell->closedFlag != nullptr && !rowClosed
                                  ? record->FindValueByName(coloured.flag, coloured.flagAt)
                                  : nullptr;
        // With is_closed "0", is_prepay_closed "1" and is_collect_closed "0", the prepay cell gets
        // its closed colours and the collect cell its open ones.
        const bool closed = cell->closedFlag == nullptr || rowClosed || ValueIs(flag, "1");
        if (closed) {
            grid->SetItemTextColor(rowId, column, cell->closedText);
            grid->SetItemBkColor(rowId, column, cell->closedBack);
        } else if (!cell->markedWhenOpen || !markOpen) {
            grid->SetItemTextColor(rowId, column, cell->openText);
            grid->SetItemBkColor(rowId, column, cell->openBack);
        } else if (const CString* amount = record->FindValueByName(coloured.amount, coloured.amountAt);
                   amount != nullptr && ParseFixedPoint(amount->str(), CWriteOffChecks::FeeDecimals()) > 0) {
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, kPaletteUnverifiedFeeCell);
        }
    }
}
