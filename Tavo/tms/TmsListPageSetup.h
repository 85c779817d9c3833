#pragma once
// What the list pages of this folder set up alike: the query bar's container, the grid under the
// bar with its layout buttons, and the row of tool buttons by right above the grid. Items added
// after the page exists get their windows through CMyDialog::MakeItemWindow.

#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <span>

struct TmsPageGrid {
    const char* name;
    const char* table;
    const char* uiTable;
    const char* caption;
    UINT fmt; // added to the grid's flags
};

struct TmsToolButton {
    int id;
    const char* caption;
    const char* right;         // none is made for a user without it
    int roomBefore = 0;        // more room before this one
    bool carriesRight = false; // the right key as the button's value
};

// The page's grid, made once, placed at (x, y), with the layout buttons on its caption row.
CControlItem* PlaceTmsPageGrid(CRZMainClientSubDlg& page, const TmsPageGrid& grid, int x, int y);
// The size of one tool button: a four-character caption as measured, at least 60 x 22 when asked.
CSize TmsToolButtonSize(CMyDialog& page, bool atLeastMinimum);
// The buttons the user's rights allow, left to right from x at top, gap apart; the x after them.
int AddTmsToolButtons(CMyDialog& page, std::span<const TmsToolButton> buttons, int x, int top, CSize size, int gap);
