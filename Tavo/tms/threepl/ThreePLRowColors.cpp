/*
 * Turns a record's flags and state into colours by tests run from the strongest mark to the
 * weakest, where the first match returns. Row functions look at the whole record, cell functions
 * at the column name, through small tables searched in order. The two lists share the fee table,
 * and the order list adds a second one of its own. Nothing is kept between calls, so a changed
 * record gets new colours the next time it is asked for.
 */
#include "Tavo/tms/threepl/ThreePLRowColors.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>
#include <string_view>

namespace
{

struct ColumnColor {
    std::string_view column;
    COLORREF background;
};

// Shared by both lists: a cell of these columns takes its own background.
constexpr ColumnColor kFeeCells[] = {
    {"settlement_type", kPaletteLightSkyBlueCell},
    {"order_type", kPaletteLightSkyBlueCell},
    {"delivery_fee", kPaletteLightPinkCell},
    {"pickup_fee", kPalettePaleGoldenrodCell},
    {"freight", kPalettePinkCell},
    {"dest_station_name", kPaletteTanCell},
    {"r_freight", kPaletteLightSalmonCell},
};
constexpr ColumnColor kOrderOnlyCells[] = {{"is_submit", kPaletteLightSkyBlue2Cell},
                                           {"v_freight", kPalettePaleGreenCell},
                                           {"n_freight", kPaletteDarkSalmonCell}};

// The text is read as a number: "2" counts as urgent, while "0", an empty value or plain words
// give 0 and do not.
bool IsUrgent(const CRZTable& record)
{
    return std::atoi(record.GetValue("urgent").GetString()) > 0;
}

// Names must match exactly, case included. Since 0 reports "no entry", a table entry must not use
// 0 as its background.
COLORREF FindCellColor(const CString& column, const ColumnColor* table, size_t count)
{
    const std::string_view name(column.GetString());
    for (size_t i = 0; i < count; ++i)
        if (table[i].column == name)
            return table[i].background;
    return 0;
}

} // namespace

CString EffectiveOrderState(const CRZTable& record)
{
    return record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue("od_state");
}

ThreePLPaint OrderListRowPaint(const CRZTable& record)
{
    // "invalid" can come from the flag or from od_state itself; both grey the row before any other
    // mark is looked at.
    const CString state = EffectiveOrderState(record);
    if (state == "invalid")
        return {kPaletteGrey128RowText, kPaletteGrey250RowBack};
    // Tested ahead of the closed and done flags, so a record both verified and closed is lavender.
    if (record.GetValue("is_verified") == "1")
        return {kPaletteText, kPaletteLavenderRowBack};
    if (record.GetValue("is_closed") == "1" || record.GetValue("is_done") == "1")
        return {kPaletteText, kPalettePowderBlueRowBack};
    // An urgent order in state "av" passes this test and ends at the lemon chiffon row further
    // down.
    if (IsUrgent(record) && state != "av")
        return {kPaletteGrey250RowText, kPaletteOrangeRedRowBack};
    if (state == "ow" || state == "doing")
        return {kPaletteText, kPalettePaleGreenRowBack};
    if (state == "wt")
        return {kPaletteText, kPalettePinkRowBack};
    if (state == "dd" || state == "do")
        return {kPaletteText, kPalettePowderBlueRowBack};
    if (state == "av")
        return {kPaletteText, kPaletteLemonChiffonRowBack};
    return {kPaletteText, 0};
}

COLORREF OrderListCellBackground(const CString& column, const CRZTable& record)
{
    // An order invalid by its state field shows its state cell as any other.
    if (column == "od_state" && record.GetValue("od_state") != "invalid")
        return kPaletteStateCell;
    // An invalid od_state cell gets here too, finds no entry in either table and ends with 0.
    if (const COLORREF fee = FindCellColor(column, kFeeCells, std::size(kFeeCells)); fee != 0)
        return fee;
    return FindCellColor(column, kOrderOnlyCells, std::size(kOrderOnlyCells));
}

ThreePLPaint SettlementRowPaint(const CRZTable& record)
{
    if (record.GetValue("is_invalid") == "1")
        return {kPaletteGrey128RowText, kPaletteGrey250RowBack};
    if (record.GetValue("is_verified") == "1")
        return {kPaletteText, kPaletteLavenderRowBack};
    if (record.GetValue("is_closed") == "1" || record.GetValue("is_done") == "1")
        return {kPaletteText, kPalettePowderBlueRowBack};
    // No state is excepted here, unlike in the order list: any urgent record that passed the flag
    // tests is orange red.
    if (IsUrgent(record))
        return {kPaletteGrey250RowText, kPaletteOrangeRedRowBack};
    if (record.GetValue("od_type") == "back_box")
        return {kPaletteText, kPalettePaleGreenRowBack};
    return {kPaletteText, 0};
}

// Needs no record, because the column alone decides. Only the two totals bring their own text
// colour; a column without an entry yields 0 for both.
ThreePLPaint SettlementCellPaint(const CString& column)
{
    if (column == "total_fee")
        return {kPaletteText, kPalettePaleGreenRowBack};
    if (column == "r_total_fee")
        return {kPaletteText, kPaletteLightSalmonRowBack};
    return {0, FindCellColor(column, kFeeCells, std::size(kFeeCells))};
}
