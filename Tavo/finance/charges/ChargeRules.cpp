/*
 * Turns a charge's text flags into counts and colours, without changing the charge. The row
 * functions share one reading of a flag, while cell colours depend on the column name alone and
 * come from a fixed table.
 */
#include "Tavo/finance/charges/ChargeRules.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/RZTable.h"

#include <initializer_list>
#include <string_view>

namespace
{

// Only the exact text "1" sets a flag; an empty value or "true" counts as not set.
bool ChargeFlag(const CRZTable& charge, const char* field)
{
    return charge.GetValue(field) == "1";
}

// An initializer_list only points at its elements. That holds for the table below, whose arrays
// live as long as it does, but not for a rule copied out of a local one.
struct ChargeCellRule {
    std::initializer_list<std::string_view> columns;
    COLORREF background;
};

const ChargeCellRule kChargeCellRules[] = {
    {{"type", "transport_type", "settlement_type", "order_type", "warehouse_location_code", "increase_fee"},
     kPaletteLightSkyBlueCell},
    {{"actual_delivery_fee", "stock", "quantity", "r_delivery_fee", "s_total_fee", "d_delivery_fee",
      "v_c_collect"},
     kPaletteLightPinkCell},
    {{"actual_pickup_fee", "batch", "r_pickup_fee", "charge_adjust", "d_total_fee"},
     kPalettePaleGoldenrodCell},
    {{"department_name", "origin_address", "is_verified"}, kPaletteLavenderCell},
    {{"ts_total_fee", "warehouse_order_type", "r_transit_fee", "profit"}, kPalettePinkCell},
    {{"safety_stock", "pallet_inventory", "package_quantity", "prepay_payment_type"},
     kPaletteLemonChiffonCell},
    {{"is_cleared"}, kPaletteLightSkyBlue2Cell},
    {{"is_increase"}, kPaletteTanCell},
    {{"split_type", "damaged_quantity", "s_rebate", "r_remark", "v_c_collection_fee"},
     kPaletteDarkSeaGreenCell},
    {{"amount", "total_fee", "r_total_fee", "balance", "charge_amt", "expense_amt"}, kPaletteLightSalmonCell},
    {{"v_amount", "v_total_fee", "v_d_total_fee", "v_freight", "v_r_total_fee", "is_hold"},
     kPalettePaleGreenCell},
    {{"n_amount", "n_total_fee", "n_d_total_fee", "n_freight"}, kPaletteDarkSalmonCell},
};

} // namespace

bool IsOpenCharge(const CRZTable& charge)
{
    return !ChargeFlag(charge, "is_verified") && !ChargeFlag(charge, "is_reconciled");
}

// Adds to the census, so the caller starts from a fresh one. The counts overlap: an invalid charge
// that is neither verified nor reconciled raises total, open and invalid, while one that is only
// reconciled raises total alone.
void CountCharge(ChargeCensus& census, const CRZTable& charge)
{
    ++census.total;
    census.verified += ChargeFlag(charge, "is_verified") ? 1 : 0;
    census.open += IsOpenCharge(charge) ? 1 : 0;
    census.invalid += ChargeFlag(charge, "is_invalid") ? 1 : 0;
}

// The order of the tests is the priority: a charge both invalid and verified gets the invalid
// colours.
ChargeRowColors ChargeRowColorsOf(const CRZTable& charge)
{
    if (ChargeFlag(charge, "is_invalid"))
        return {kPaletteGrey128RowText, kPaletteGrey250RowBack};
    if (ChargeFlag(charge, "is_verified"))
        return {kPaletteText, kPaletteLavenderRowBack};
    if (ChargeFlag(charge, "is_closed") || ChargeFlag(charge, "is_reconciled"))
        return {kPaletteText, kPaletteGrey204RowBack};
    return {kPaletteText, 0};
}

// Names match exactly, and the first rule holding the name wins, so a column listed twice would
// take the earlier colour. A null name is looked up as empty and ends at 0.
COLORREF ChargeCellBackground(const char* column)
{
    const std::string_view name = column != nullptr ? column : "";
    for (const ChargeCellRule& rule : kChargeCellRules)
        for (std::string_view wanted : rule.columns)
            if (name == wanted)
                return rule.background;
    return 0;
}
