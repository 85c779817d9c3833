/*
 * Turns the fee name stored in a rate into a readable word and paints one grid row from a rate
 * record. PaintWmsRateRow asks WmsRateFeeWord for the fee cell's text, sets the colours of the
 * whole row, then tints single cells over them. Both functions look words up in the session's fee
 * items and the table registry and keep no state of their own.
 */
#include "Tavo/wms/fees/rates/WmsRateRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/GridColumnIndex.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

struct RateCellColour {
    const char* column;
    COLORREF background;
};
constexpr RateCellColour kRateCellColours[] = {{"t", kPaletteDarkSeaGreen2Cell},
                                               {"c_type", kPaletteLightSalmonCell},
                                               {"f_type", kPaletteKhakiCell},
                                               {"q_type", kPalettePaleGoldenrodCell},
                                               {"r_total_fee", kPaletteLightSalmonCell}};

// The warehouse documents whose fee items the service names; a rate prices one of their fees.
constexpr const char* kFeeItemOrders[] = {"WMS_ORDER_IN", "WMS_ORDER_OUT", "WMS_SORTING"};
// Failing those, the fee's column in the order, then in the storage charges, names it.
constexpr const char* kFeeColumnTables[] = {"WMS_ORDER", "WAREHOUSE_STORAGE_FEE"};

} // namespace

// The first source with a non-empty word wins: the three order documents in turn, then the two
// tables' column captions. A name unknown to all five comes back unchanged, so the cell still
// shows something.
CString WmsRateFeeWord(const CString& feeName)
{
    if (feeName.IsEmpty())
        return feeName;
    const std::string name = feeName.str();
    for (const char* order : kFeeItemOrders) {
        const CAPPParamItem* items = DialogEnvironment().GetOrderFeeItems(order);
        const CAPPParamItem* item = items ? items->FindChildWhere("fee_name", name) : nullptr;
        // An item with an empty description counts as no match, and the search moves on to the
        // next document. The description arrives as UTF-8, so it is converted to GBK for the grid.
        const std::string word = item ? item->GetChildValue("fee_descr") : std::string();
        if (!word.empty())
            return CString(platform::Utf8ToGbkString(word));
    }
    for (const char* tableName : kFeeColumnTables) {
        const CControlItem* table = theTableContainer.FindTable(tableName);
        const CControlItem* column = table ? table->FindItemSz(name.c_str()) : nullptr;
        if (column != nullptr && !column->displayname.IsEmpty())
            return column->displayname;
    }
    return feeName;
}

void PaintWmsRateRow(CMyListCtrl* grid, int rowId, const CRZTable* record, COLORREF normalText,
                     const CString& stateField)
{
    if (grid == nullptr || record == nullptr)
        return;
    // The fee is stored by its field name (what the order editors match); the clerk reads its word.
    if (const ColumnInfo* fee = grid->FindColumnByName("fee_name"))
        grid->SetItemText(rowId, fee->m_index, WmsRateFeeWord(record->GetValue("fee_name")));
    if (record->GetValue("is_disabled") == "1") {
        grid->SetRowTextColor(rowId, kPaletteDisabledText);
        grid->SetRowBkColor(rowId, kPaletteDisabledBack);
    } else {
        // An enabled rate has its colours set back explicitly, so a row painted grey earlier does
        // not stay grey when it is painted again.
        grid->SetRowTextColor(rowId, normalText);
        grid->SetRowBkColor(rowId, 0);
    }
    // The fee word and the disabled grey are already in place here, so they show even with row
    // colouring off. Without a session the cells are tinted.
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    // A column the grid does not have gives a negative index and is passed over, so lists with
    // different columns can share this painter.
    const auto paint = [&](const char* column, COLORREF background) {
        const int index = GridColumnIndex(*grid, column);
        if (index >= 0)
            grid->SetItemBkColor(rowId, index, background);
    };
    for (const RateCellColour& cell : kRateCellColours)
        paint(cell.column, cell.background);
    // Painted last, so the state colour wins if the caller names a column that the table above
    // also colours.
    if (!stateField.IsEmpty())
        paint(stateField.str().c_str(), kPaletteStateCell);
}
