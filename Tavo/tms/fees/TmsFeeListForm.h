#pragma once
// The form of the fee lists whose buttons stand on the list: the query bar's fields as their
// columns and the page make them (no frame, captions as placed), the branch combo after them,
// the list 8 px under the query row without a caption, its tool buttons 4 px above it from 10 px
// in, the Excel buttons beside them, and the grid lines the grid's own.

#include "Tavo/framework/lists/ListPageDef.h"

[[nodiscard]] constexpr ListPageDef TmsFeeListForm(ListPageDef def)
{
    def.combos.branch = true;
    def.bar.branchCaptionLess = 20;
    def.captionRow.listGap = 8;
    def.captionRow.captionless = true;
    def.paletteGridLines = false;
    def.captionRow.excelOnRow = true;
    def.baseButtonRules = true;
    def.bar.plain = true;
    def.toolRow.aboveList = 4;
    return def;
}
