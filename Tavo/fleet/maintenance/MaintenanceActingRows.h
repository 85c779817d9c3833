#pragma once
// The counts the maintenance order list enables its commands by, over the ticked rows or, with
// none ticked, the current row.

class CMyDialog;
class CRZTable;

struct MaintenanceRowCounts {
    int invalid = 0; // "is_invalid" "1"
    int waiting = 0; // not invalid, state "waiting"
};

// One row into the counts.
void CountMaintenanceRow(const CRZTable& record, MaintenanceRowCounts& counts);
// The acting rows of the dialog's main list.
[[nodiscard]] MaintenanceRowCounts CountMaintenanceRows(const CMyDialog& page);
