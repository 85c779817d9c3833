#pragma once
// The printed line list of a dispatch editor sized by what it prints: each column takes the
// width of its widest text, cell or caption, so numbers such as "17.45" are never cut.

class CControlItem;
class CMyListCtrl;

// The columns of lines (name_rc widths, tenths of a millimetre) fitted to the grid's cells and
// to the captions in the page's print fonts, filling the list's width; where the width is short,
// the cells keep their room first and only the widest captions are cut.
void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);
