#pragma once
// The screen the master-data list pages share: one query-bar row of edits captioned by the page
// (value kind and lookup from the UI table), 查询 and 清除, and the list under it with its
// caption, layout buttons, the page's buttons by right and the Excel buttons.

#include <cstddef>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

struct MasterBarField {
    const char* name;
    // Shown instead of the UI table's caption; null keeps the table's.
    const char* caption;
    // One and a half times the usual value width.
    bool wide = false;
    // "edit" or "combo".
    const char* kind = "edit";
    // A pick-only combo of fixed entries: code, text pairs ending in a null.
    const char* const* options = nullptr;
    // Half the usual caption width.
    bool halfCaption = false;
    // Taken off the usual caption width.
    int captionLess = 0;
    // A pick-only combo of the column's own lookup, chosen by code.
    bool pickOnly = false;
};

struct MasterListButton {
    int id;
    const char* caption;
    // Shown only to holders of this right; none: shown to everyone.
    const char* right;
    // A fixed width and what the row advances by then; 0: measured by sizedBy.
    int fixedWidth = 0;
    int fixedAdvance = 0;
    // Room after the button's place, taken whether or not the button is shown.
    int roomAfter = 0;
    // The caption the button is sized for, and one fifth more.
    const char* sizedBy = "回单管理";
    bool padded = false;
    // Room before the button when it is shown.
    int roomBefore = 0;
    // Added to the measured width.
    int extraWidth = 0;
};

struct MasterListShape {
    const char* listName;
    const char* uiTable;
    const char* caption;
    const MasterBarField* fields;
    std::size_t fieldCount;
    const MasterListButton* buttons;
    std::size_t buttonCount;
    // The Excel buttons: 1 export, 3 export and import with its template button.
    int excelKind = 3;
    // The narrowest query-bar caption.
    int minCaption = 70;
    // The branch combo after the fields, for users of more than one branch.
    bool departmentCombo = false;
    // Taken off the usual caption width for the branch combo's caption.
    int departmentCaptionLess = 0;
};

inline constexpr int kMasterButtonGap = 6;

// Finds or makes every item and places it; returns the list item.
CControlItem* LayoutMasterList(CRZMainClientSubDlg& page, const MasterListShape& shape);
// Places (or moves) the buttons the user may use from x with their tops at y; the x after the
// last one.
int PlaceMasterButtons(CMyDialog& page, int x, int y, const MasterListButton* buttons, std::size_t count);
// The list's layout tools (调整界面, 锁定界面), when a button row from left to right at top..bottom
// would run under one of them, rise together into the Excel buttons' band above, where the same
// x is free.
void LiftLayoutToolsAboveRow(CMyDialog& page, int left, int right, int top, int bottom);
