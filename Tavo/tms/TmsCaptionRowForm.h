#pragma once
// The form of the transport list pages whose buttons stand in the list's caption row: captions
// measured from 80 px (unless the page says), the caption row 13 px under the query row, a
// caption 120 wide with the buttons from 10 px short of its end (unless the page gives its
// caption's width), the buttons centred in the row at their measured height, and the grid
// neither flat nor in the palette's line colour.

#include "Tavo/framework/lists/ListPageDef.h"

[[nodiscard]] constexpr ListPageDef TmsCaptionRowForm(ListPageDef def)
{
    if (constexpr ListPageDef kUsual{}; def.bar.captionWidth == kUsual.bar.captionWidth)
        def.bar.captionWidth = 80;
    def.captionRow.listGap = 13;
    if (def.captionRow.width == 0) {
        def.captionRow.width = 120;
        def.toolRow.gap = -10;
    }
    def.toolRow.centred = true;
    def.toolRow.height = 0;
    def.flatGrid = false;
    def.paletteGridLines = false;
    return def;
}
