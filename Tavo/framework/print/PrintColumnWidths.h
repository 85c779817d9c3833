#pragma once
// The columns of a printed list sized by what they print: each takes the width of its widest
// text, cell or caption, in the page's print fonts, as the screen's grid widens a column to the
// texts it shows, so that numbers such as "17.45" and the captions over them are never cut.

class CControlItem;
class CMyListCtrl;

// The columns of lines (name_rc widths, tenths of a millimetre) fitted to the grid's cells and
// to the captions, filling the list's width; where the width is short, the cells keep their room
// first and only the widest captions are cut. For a form's list of a few columns.
void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);

// The columns of lines each as wide as its caption and its cells, the list's width left over
// shared in proportion; a sheet of more columns than the paper holds prints the columns that fit
// whole, from the left, and leaves out the rest rather than squeezing every one. For a report's
// sheet, whose columns are the grid's layout.
void SizePrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);
