#pragma once
// The form the fleet's master-data, maintenance and tyre lists share, over the usual list-page
// layout: captions measured from 80 px, 导出EXCEL alone, the buttons 2 px into the caption row,
// the grid's own lines, the branch combo 20 px narrower, 只显选中 right of the caption, and the
// base's button rules over the acting rows' states before the buttons' own.

#include "Tavo/framework/lists/ListPageDef.h"

[[nodiscard]] ListPageDef FleetMasterListForm(ListPageDef def);
// The other form of the fleet's lists: captions measured from 80 px, the grid raised, in its own
// lines, and the buttons 2 px into the caption row.
[[nodiscard]] ListPageDef FleetRaisedGridListForm(ListPageDef def);
