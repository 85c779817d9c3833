/*
 * Fills in the settings the expense lists share, over those a page passes in, and hands the result
 * to FleetMasterListForm.
 */
#include "Tavo/fleet/expenses/FleetExpenseListForm.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/schema/registry/ItemFlags.h"

ListPageDef FleetExpenseListForm(ListPageDef def)
{
    def.caption = "报销记录:";
    def.combos.branch = true;
    def.dateCaption = "报销日期从:";
    def.captionRow.listGap = 20;
    def.ownColumns = true;
    def.listFlags = kFmtNumeric;
    def.captionRow.width = 100;
    // Set member by member, so the page's own feeTypes or vehicles lookup survives.
    def.lookups.claimants = true;
    def.columnRules.captioned = true;
    return FleetMasterListForm(def);
}
