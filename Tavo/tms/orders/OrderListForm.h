#pragma once
// The form of the customer order lists (订单管理 and the money lists): captions from 80 px, the
// list 13 px under the query row with a caption 100 wide, 调整界面 and 锁定界面 right after it and
// the tool buttons after them, centred in the caption row at their measured height, the Excel
// buttons ending at the list's right edge (on a line under the row where the buttons reach them),
// a filter row, framed cells and totals, the columns the page's own, and the TMS button rules;
// the grid neither flat nor in the palette's line colour.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"

[[nodiscard]] constexpr ListPageDef OrderListForm(ListPageDef def)
{
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.baseButtonRules = true;
    def.captionRow.listGap = 13;
    def.ownColumns = true;
    def.paletteGridLines = false;
    def.listFlags = kFmtListFilterRow | kFmtFramed | kFmtNumeric;
    def.captionRow.excelOnRow = true;
    def.toolRow.height = 0;
    def.captionRow.width = 100;
    def.captionRow.excelClearOfTools = true;
    def.toolRow.centred = true;
    def.captionRow.excelAtListRight = true;
    def.lookups.customers = true;
    def.toolRow.layoutToolsFirst = true;
    return def;
}

// The order's number and customer, the fields every such list asks by.
inline constexpr QueryFieldDef kOrderNumberField{
    .name = "number", .caption = "订单单号:", .ownField = true, .length = 16, .flags = kFmtFramed};
inline constexpr QueryFieldDef kOrderCustomerField{.name = "customer_name",
                                                   .caption = "客户名称:",
                                                   .wide = true,
                                                   .kind = "combo",
                                                   .lookupKey = "id",
                                                   .lookupShown = "name",
                                                   .ownField = true,
                                                   .length = 32,
                                                   .flags = kFmtFramed | kFmtComboSelectFirst};
