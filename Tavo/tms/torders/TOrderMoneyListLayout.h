#pragma once
// The query bar and grid that the T-order expense and income lists lay out alike: a date range,
// the project combo, the order number and the customer above a paged grid with its layout
// buttons.

class CControlItem;
class CRZMainClientSubDlg;

struct TOrderMoneyListLayout {
    const char* listName;   // the grid, also the tag of its query
    const char* table;      // the records the grid holds
    const char* uiTable;    // the grid's column layout
    const char* listCaption;
    const char* dateCaption;
};

// The caption row above the grid is this high.
inline constexpr int kTOrderMoneyCaptionRow = 28;

// The Excel and layout buttons at the caption row's right end move right when the page's own
// buttons reach them, so that none covers another on a narrow page.
void KeepTOrderCaptionToolsAfter(CRZMainClientSubDlg& page, const CControlItem& list, int x);

// Lays the bar and the grid out (made on the first call, placed on every call); the grid.
CControlItem* PlaceTOrderMoneyList(CRZMainClientSubDlg& page, const TOrderMoneyListLayout& layout);
