/*
 * Sorts the acting rows of a dialog's main list into at most one counter each, testing invalid
 * first, so a row that is both invalid and waiting counts as invalid and an empty walk returns
 * zeros.
 */
#include "Tavo/fleet/maintenance/MaintenanceActingRows.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"

void CountMaintenanceRow(const CRZTable& record, MaintenanceRowCounts& counts)
{
    if (record.GetValue("is_invalid") == "1")
        ++counts.invalid;
    else if (record.GetValue("maintenance_state") == "waiting")
        ++counts.waiting;
}

MaintenanceRowCounts CountMaintenanceRows(const CMyDialog& page)
{
    MaintenanceRowCounts counts;
    (void)ForEachActingRow(page, page.FindItem(page.m_mainListName),
                           [&counts](const CRZTable& record, bool) { CountMaintenanceRow(record, counts); });
    return counts;
}
