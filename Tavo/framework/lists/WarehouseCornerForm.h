#pragma once
// The warehouse documents' list pages start at the page's corner, or a few pixels in, rather
// than at the usual margins: the query bar's row and the list's left edge stand at the corner's
// inset, the bar's fields drawn as their layout's columns say.

#include "Tavo/framework/lists/ListPageDef.h"

struct WarehouseCornerForm {
    // From the page's top-left corner to the row's top and to the page's left edge.
    int inset;
    // The row's height; 0: the usual.
    int rowHeight;
    // The narrowest caption.
    int captionWidth;

    // The page's query bar form.
    [[nodiscard]] constexpr QueryBarForm Bar() const
    {
        return {
            .captionWidth = captionWidth, .rowHeight = rowHeight, .top = inset, .left = inset, .plain = true};
    }
};

// The ownership transfers, right at the corner, their row 30 high.
inline constexpr WarehouseCornerForm kWarehouseCornerForm{.inset = 0, .rowHeight = 30, .captionWidth = 80};
// The in/out order fees, 4 px in.
inline constexpr WarehouseCornerForm kWarehouseInsetCornerForm{
    .inset = 4, .rowHeight = 0, .captionWidth = 80};
