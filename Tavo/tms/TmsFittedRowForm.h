#pragma once
// The form of the transport lists whose query row is fitted to the page and whose own buttons,
// fitted to the caption row, stand there with the Excel button: captions from 80 px, a totals
// row and the page's columns, the grid neither flat nor in the palette's line colour, and the
// transport button rules.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"

[[nodiscard]] constexpr ListPageDef TmsFittedRowForm(ListPageDef def)
{
    def.excel.kind = 1;
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.baseButtonRules = true;
    def.ownColumns = true;
    def.paletteGridLines = false;
    def.listFlags |= kFmtNumeric;
    def.captionRow.excelOnRow = true;
    def.bar.fitToPage = true;
    def.ownToolRow = true;
    return def;
}
