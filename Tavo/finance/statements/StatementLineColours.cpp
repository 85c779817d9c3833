#include "Tavo/finance/statements/StatementLineColours.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

#include <string>

namespace
{

struct FeeCellColours {
    const char* columns[3];
    const char* closedFlag; // null: the cell has one colour
    COLORREF closedText;
    COLORREF closedBack;
    COLORREF openText;
    COLORREF openBack;
    bool markedWhenOpen; // with "mark_not_verification" an open positive amount shows in red
};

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
bool IsDialogOnlyColumn(const CString& column)
{
    for (const char* name : {"collect_freight", "collection_fee", "r_forklift_fee", "r_unloading_fee", "r_total_fee",
                             "c_collect_freight", "c_collection_fee"}) {
        if (column == name)
            return true;
    }
    return false;
}

const FeeCellColours* FindFeeCell(const CString& column, bool allColumns)
{
    if (!allColumns && IsDialogOnlyColumn(column))
        return nullptr;
    for (const FeeCellColours& cell : kFeeCells) {
        for (const char* name : cell.columns) {
            if (name != nullptr && column == name)
                return &cell;
        }
    }
    return nullptr;
}

} // namespace

void FormatStatementLine(CMyListCtrl* grid, int rowId, const CRZTable* record, bool allColumns)
{
    if (grid == nullptr || record == nullptr)
        return;
    grid->SetRowBkColor(rowId, 0);
    grid->SetRowTextColor(rowId, 0);
    const bool rowClosed = record->GetValue("is_closed") == "1";
    const CString type = record->GetValue("ssi_type");
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, rowClosed
                                   ? kPaletteClosedRowBack
                                   : (type == "increase" || type == "decrease" ? kPaletteAdjustmentRowBack
                                                                               : kPalettePinkRowBack));

    const ColumnInfo* first = grid->GetFirstColumn();
    if (first == nullptr)
        return;
    const bool markOpen = DialogEnvironment().IsMarkNotVerification();
    for (int column = first->m_index; column < grid->GetColumnCount(); ++column) {
        const CString name = grid->GetColumnName(column);
        const FeeCellColours* cell = FindFeeCell(name, allColumns);
        if (cell == nullptr)
            continue;
        const bool closed = cell->closedFlag == nullptr || rowClosed || record->GetValue(cell->closedFlag) == "1";
        if (closed) {
            grid->SetItemTextColor(rowId, column, cell->closedText);
            grid->SetItemBkColor(rowId, column, cell->closedBack);
        } else if (!cell->markedWhenOpen || !markOpen) {
            grid->SetItemTextColor(rowId, column, cell->openText);
            grid->SetItemBkColor(rowId, column, cell->openBack);
        } else if (ParseFixedPoint(record->GetValue(name).str(), CWriteOffChecks::FeeDecimals()) > 0) {
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, kPaletteUnverifiedFeeCell);
        }
    }
}
