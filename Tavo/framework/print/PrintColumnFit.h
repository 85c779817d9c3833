#pragma once
// The printed columns of a list sized by what they print: each column takes the width of its
// widest text, cell or caption, so that numbers such as "17.45" or a waybill's number are never
// cut.

class CControlItem;
class CMyListCtrl;

// The columns of lines (name_rc widths, tenths of a millimetre) fitted to the grid's cells and
// to the captions in the page's print fonts, filling the list's width; where the width is short,
// the cells keep their room first and only the widest captions are cut.
void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);
// The same for a list that may print smaller: while its cells and captions do not fit its width,
// its font gets a point smaller, down to smallestSize (the cells alone must fit there, else the
// smallest size stands and the widest cells share what is left).
void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid,
                              int smallestSize);

// The columns of lines each as wide as its caption and its cells, the list's width left over
// shared in proportion; a sheet of more columns than the paper holds prints the columns that fit
// whole, from the left, and leaves out the rest rather than squeezing every one. For a report's
// sheet, whose columns are the grid's layout.
void SizePrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);
