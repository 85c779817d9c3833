#include "Tavo/fleet/expenses/FleetExpenseListForm.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/schema/registry/ItemFlags.h"

ListPageDef FleetExpenseListForm(ListPageDef def)
{
    def.caption = "报销记录:";
    def.departmentCombo = true;
    def.dateCaption = "报销日期从:";
    def.listGap = 20;
    def.ownColumns = true;
    def.listFlags = kFmtNumeric;
    def.captionWidth = 100;
    def.claimants = true;
    def.captionedColumns = true;
    return FleetMasterListForm(def);
}
