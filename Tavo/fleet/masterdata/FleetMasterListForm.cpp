#include "Tavo/fleet/masterdata/FleetMasterListForm.h"

ListPageDef FleetMasterListForm(ListPageDef def)
{
    def.excelKind = 1;
    def.minCaption = 80;
    def.toolsDrop = 2;
    def.paletteGridLines = false;
    def.departmentCaptionLess = 20;
    def.checkAfterCaption = true;
    def.baseButtonRules = true;
    return def;
}

ListPageDef FleetRaisedGridListForm(ListPageDef def)
{
    def.minCaption = 80;
    def.flatGrid = false;
    def.toolsDrop = 2;
    def.paletteGridLines = false;
    return def;
}
