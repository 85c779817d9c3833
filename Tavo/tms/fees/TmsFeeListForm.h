#pragma once
// The form of the fee lists whose buttons stand on the list: the query bar's fields as their
// columns and the page make them (no frame, captions as placed), the branch combo after them,
// the list 8 px under the query row without a caption, its tool buttons 4 px above it from 10 px
// in, the Excel buttons beside them, and the grid lines the grid's own.

#include "Tavo/framework/lists/ListPageDef.h"

[[nodiscard]] constexpr ListPageDef TmsFeeListForm(ListPageDef def)
{
    def.departmentCombo = true;
    def.departmentCaptionLess = 20;
    def.listGap = 8;
    def.captionless = true;
    def.paletteGridLines = false;
    def.excelOnCaptionRow = true;
    def.baseButtonRules = true;
    def.plainBar = true;
    def.toolsAboveList = 4;
    return def;
}
