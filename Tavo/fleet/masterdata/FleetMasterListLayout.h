#pragma once
// The screen the fleet's master-data, maintenance and tyre lists share: one query-bar row (a
// date range where the page has one, its fields from the UI table, 查询 and 清除), the list under
// it with its caption, layout buttons, the page's buttons by right and 导出EXCEL.

#include <cstddef>

class CRZMainClientSubDlg;
struct FleetListButton;

struct FleetMasterBarField {
    const char* name;
    const char* kind; // "edit" or "combo"
    // Shown instead of the UI table's caption; with halfCaption it takes half the caption width.
    const char* caption = nullptr;
    bool halfCaption = false;
    // Combo entries chosen only from the list.
    bool chooseOnly = false;
    // Entries from the constants of this type (key "code", shown "descr").
    const char* constantType = nullptr;
    const char* lookupKey = nullptr;
    const char* lookupShown = nullptr;
    // A wider value box.
    bool wide = false;
    // Pixels off the caption width.
    int captionTrim = 0;
    // Fixed entries as code, text pairs ending in a null, instead of a lookup.
    const char* const* options = nullptr;
    // The value box as wide as a caption.
    bool narrow = false;
};

struct FleetMasterListShape {
    const char* listName;
    const char* uiTable;
    const char* caption;
    const FleetMasterBarField* fields;
    std::size_t fieldCount;
    const FleetListButton* buttons;
    std::size_t buttonCount;
    // The caption of a date range before the fields; none without it.
    const char* dateCaption = nullptr;
    // 只显选中 before the buttons.
    bool showSelectedCheck = false;
    // The list's own column table (BuildListColumns) instead of the UI table's.
    bool ownColumns = false;
    // The Excel buttons: 1 export, 3 export and import with its template button.
    int excelKind = 1;
    // The framework's department choice after the fields, for users of several departments.
    bool departmentCombo = false;
    // Pixels between the query bar and the list's caption row.
    int listGap = 12;
    // The layout and Excel buttons beside the page's own (excelKind 0: no Excel buttons).
    bool listTools = true;
    // Tick boxes in the sequence cells.
    bool ticks = true;
};

// Finds or makes every item and places it; returns the x behind the last button.
int LayoutFleetMasterList(CRZMainClientSubDlg& page, const FleetMasterListShape& shape);
