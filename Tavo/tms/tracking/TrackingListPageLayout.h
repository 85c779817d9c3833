#pragma once
// The form the tracking list (跟踪记录) and the track-fetch list (轨迹记录) share: a date range
// and the page's fields as their layout's columns have them, each box 10 px narrower than the
// date's, the combos' lookups loaded, above a paged, framed grid with a filter row, its caption
// row 5 px under the query row, and the export button in it.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <string_view>

[[nodiscard]] constexpr QueryFieldDef TrackingField(QueryFieldDef field)
{
    field.valueMore = -10;
    field.lookupTable = std::string_view(field.kind) == "combo";
    return field;
}

[[nodiscard]] constexpr ListPageDef TrackingListForm(ListPageDef def)
{
    def.excel.kind = 1;
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.captionRow.listGap = 5;
    def.paletteGridLines = false;
    def.listFlags |= kFmtListFilterRow | kFmtFramed | kFmtNumeric;
    def.captionRow.excelOnRow = true;
    def.captionRow.textRoom = 30;
    return def;
}
