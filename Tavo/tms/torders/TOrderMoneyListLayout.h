#pragma once
// The form of the T-order expense and income lists: a date range, the project combo, the order
// number and the customer above a paged grid 5 px under the query row, its caption as wide as
// its text and 30 px, its layout buttons, the TMS button rules and the columns the page's own;
// the grid neither flat nor in the palette's line colour.

#include "Tavo/framework/lists/ListPageDef.h"

// The order's number and its customer, chosen by name.
inline constexpr QueryFieldDef kTOrderMoneyListBar[] = {
    {.name = "number", .caption = "订单单号:", .ownField = true, .length = 16},
    {.name = "customer_name",
     .caption = "客户名称:",
     .wide = true,
     .kind = "combo",
     .lookupKey = "name",
     .lookupShown = "name",
     .lookupTable = true,
     .ownField = true,
     .length = 32},
};

[[nodiscard]] constexpr ListPageDef TOrderMoneyListForm(ListPageDef def)
{
    def.stateField = "tos";
    def.queryFields = kTOrderMoneyListBar;
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.baseButtonRules = true;
    def.captionRow.listGap = 5;
    def.ownColumns = true;
    def.paletteGridLines = false;
    def.captionRow.excelOnRow = true;
    def.combos.project = true;
    def.lookups.customers = true;
    def.lookups.projectUsers = true;
    def.captionRow.textRoom = 30;
    return def;
}
