#pragma once
// The form of the transport list pages whose buttons stand in the list's caption row: captions
// measured from 80 px (unless the page says), the caption row 13 px under the query row, a
// caption 120 wide with the buttons from 10 px short of its end (unless the page gives its
// caption's width), the buttons centred in the row at their measured height, and the grid
// neither flat nor in the palette's line colour.

#include "Tavo/framework/lists/ListPageDef.h"

[[nodiscard]] constexpr ListPageDef TmsCaptionRowForm(ListPageDef def)
{
    if (constexpr ListPageDef kUsual{}; def.minCaption == kUsual.minCaption)
        def.minCaption = 80;
    def.listGap = 13;
    if (def.captionWidth == 0) {
        def.captionWidth = 120;
        def.toolsGap = -10;
    }
    def.centredTools = true;
    def.toolHeight = 0;
    def.flatGrid = false;
    def.paletteGridLines = false;
    return def;
}
