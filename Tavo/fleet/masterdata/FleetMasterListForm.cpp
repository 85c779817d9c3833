/*
 * Each function takes the page def by value, overwrites a handful of its layout settings and
 * returns the copy, so callers must use the result.
 */
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"

ListPageDef FleetMasterListForm(ListPageDef def)
{
    def.excel.kind = 1;
    def.bar.captionWidth = 80;
    def.toolRow.drop = 2;
    def.paletteGridLines = false;
    def.bar.branchCaptionLess = 20;
    def.toolRow.checkAfterCaption = true;
    def.baseButtonRules = true;
    return def;
}

ListPageDef FleetRaisedGridListForm(ListPageDef def)
{
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.toolRow.drop = 2;
    def.paletteGridLines = false;
    return def;
}
