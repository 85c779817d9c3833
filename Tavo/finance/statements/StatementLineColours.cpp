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
constexpr std::string_view kDialogOnlyColumns[] = {"collect_freight",   "collection_fee",  "r_forklift_fee",
                                                   "r_unloading_fee",   "r_total_fee",     "c_collect_freight",
                                                   "c_collection_fee"};

// Each column of a line's colours by its name: looked up for every cell of every line, so read
// once into a table.
const FeeCellColours* FindFeeCell(std::string_view column, bool allColumns)
{
    static const std::unordered_map<std::string_view, const FeeCellColours*> byName = [] {
        std::unordered_map<std::string_view, const FeeCellColours*> names;
        for (const FeeCellColours& cell : kFeeCells) {
            for (const char* name : cell.columns) {
                if (name != nullptr)
                    names.emplace(name, &cell);
            }
        }
        return names;
    }();
    const auto found = byName.find(column);
    if (found == byName.end())
        return nullptr;
    if (!allColumns && std::find(std::begin(kDialogOnlyColumns), std::end(kDialogOnlyColumns), column) !=
                           std::end(kDialogOnlyColumns))
        return nullptr;
    return found->second;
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
        const ColumnInfo* info = grid->GetColumn(column);
        const FeeCellColours* cell = info != nullptr ? FindFeeCell(info->Name().str(), allColumns) : nullptr;
        if (cell == nullptr)
            continue;
        const CString* flag =
            cell->closedFlag != nullptr && !rowClosed ? record->FindValue(cell->closedFlag) : nullptr;
        const bool closed = cell->closedFlag == nullptr || rowClosed || (flag != nullptr && *flag == "1");
        if (closed) {
            grid->SetItemTextColor(rowId, column, cell->closedText);
            grid->SetItemBkColor(rowId, column, cell->closedBack);
        } else if (!cell->markedWhenOpen || !markOpen) {
            grid->SetItemTextColor(rowId, column, cell->openText);
            grid->SetItemBkColor(rowId, column, cell->openBack);
        } else if (ParseFixedPoint(record->GetValue(info->Name()).str(), CWriteOffChecks::FeeDecimals()) > 0) {
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, kPaletteUnverifiedFeeCell);
        }
    }
}
