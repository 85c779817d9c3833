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
    {{"prepay"}, "is_prepay_closed", 0xFFFFFF, 0x004284, kPaletteText, 0xA4B8FF, false},
    {{"collect", "collect_freight"},
     "is_collect_closed",
     kPaletteText,
     0xB0E0B0,
     kPaletteText,
     0xEAFFE0,
     false},
    {{"receipt_pay"}, "is_receipt_pay_closed", kPaletteText, 0xFF99CC, kPaletteText, 0xFFCCCC},
    {{"owed"}, "is_owed_closed", kPaletteText, 0xCCCCCC, kPaletteText, 0},
    {{"monthly"}, "is_monthly_closed", kPaletteText, 0xE1B471, kPaletteText, 0xE1DCC8},
    {{"card", "collection_fee"}, "is_card_closed", kPaletteText, 0xCCCCFF, kPaletteText, 0xEEEEFF, false},
    {{"rebate"}, "is_rebate_closed", kPaletteText, 0x64C8C8, kPaletteText, 0xC8FAFF, false},
    {{"oil_card"}, "is_oil_card_closed", kPaletteText, 0x6BBDFE, kPaletteText, 0xC8DCFF, false},
    {{"forklift_fee", "r_forklift_fee"},
     "is_forklift_fee_closed",
     kPaletteText,
     0xEBE3D2,
     kPaletteText,
     0xFFF0DC,
     false},
    {{"loading_fee", "r_unloading_fee"},
     "is_loading_fee_closed",
     kPaletteText,
     0x9CDDCD,
     kPaletteText,
     0xC8FFF0,
     false},
    {{"total_fee", "r_total_fee"}, nullptr, kPaletteText, 0x9999FF, 0, 0, false},
    {{"c_amount", "c_collect_freight", "c_collection_fee"}, nullptr, kPaletteText, 0xFFFFFF, 0, 0, false},
    {{"ssi_type"}, nullptr, kPaletteText, 0xCCFFCC, 0, 0, false},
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
    grid->SetRowBkColor(rowId, rowClosed ? 0xCCCCCC : (type == "increase" || type == "decrease" ? 0xFFE8E8 : 0xCCCCFF));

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
            grid->SetItemBkColor(rowId, column, 0x0000FF);
        }
    }
}
