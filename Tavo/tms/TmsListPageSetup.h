#pragma once
// What the list pages of this folder set up alike: the query bar's container, the grid under the
// bar with its layout buttons, and the size of the tool buttons above the grid. Items added after
// the page exists get their windows through CMyDialog::MakeItemWindow.

#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <string>

struct TmsPageGrid {
    const char* name;
    const char* table;
    const char* uiTable;
    const char* caption;
    UINT fmt; // added to the grid's flags
};

// The page's grid, made once, placed at (x, y), with the layout buttons on its caption row.
CControlItem* PlaceTmsPageGrid(CRZMainClientSubDlg& page, const TmsPageGrid& grid, int x, int y);
// The size of one tool button: a four-character caption as measured, at least 60 x 22 when asked.
CSize TmsToolButtonSize(CMyDialog& page, bool atLeastMinimum);
// The main list's rows of another document (its key, its id): the query the list last ran, or
// the bar's as it stands, narrowed to that document whatever page of the list is showing (the
// copied paging goes); the query type is words, or the page's own where words is null. Nothing
// is asked for an id that is not a record's.
void QueryRowsOfDocument(CRZMainClientSubDlg& page, const char* key, const std::string& id,
                         const char* words);
