#pragma once
// The screen the three fleet expense lists share: one query-bar row (the reimbursement period,
// the page's fields, the department and the query buttons), the list under it with row ticks and
// the totals band, and the page's buttons by right in the list's caption row.

#include <cstddef>

class CRZMainClientSubDlg;
struct FleetListButton;

// One query-bar field behind the period. A null lookup keeps the defining UI table's.
struct FleetExpenseField {
    const char* name;
    const char* kind; // "edit" or "combo"
    const char* lookupKey = nullptr;
    const char* lookupShown = nullptr;
};

struct FleetExpenseListShape {
    const char* listName;
    const char* listUITable;
    const char* barUITable;
    const FleetExpenseField* fields;
    std::size_t fieldCount;
    const FleetListButton* buttons;
    std::size_t buttonCount;
    // Every query of the page carries is_manage_fee "1" through a hidden bar item.
    bool manageFeesOnly = false;
    // 只显选中 before the buttons; without it they start 10 px into the caption row.
    bool showSelectedCheck = true;
};

// Finds or makes every item and places it; returns the x behind the last button.
int LayoutFleetExpenseList(CRZMainClientSubDlg& page, const FleetExpenseListShape& shape);
