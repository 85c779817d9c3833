#pragma once
// The printed columns of a list sized by what they print: each column takes the width of its
// widest text, cell or caption, so that numbers such as "17.45" or a waybill's number are never
// cut.

class CControlItem;
class CMyListCtrl;

// The smallest size a list's printed form steps down to: still read on paper.
inline constexpr int kSmallestListPrintPoints = 6;
// The table of a list printed upright on A4 with its 10 mm margins, in tenths of a millimetre.
inline constexpr int kPortraitListWidth = 2100 - 200;

// The columns of lines (name_rc widths, tenths of a millimetre) fitted to the grid's cells and
// to the captions in the page's print fonts, filling the list's width; where the width is short,
// the cells keep their room first and only the widest captions are cut.
void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);
// The same for a list that may print smaller: while its cells and captions do not fit its width,
// its font gets a point smaller, down to smallestSize (the cells alone must fit there, else the
// smallest size stands and the widest cells share what is left).
void FitPrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid,
                              int smallestSize);

// The grid's columns after its sequence column, in the order and at the widths the user sees
// them, copied into the printed table.
void CopyShownListColumns(CControlItem& table, const CMyListCtrl& grid);
// A shown list's printed form on its paper: as the above, and where even the smallest size with
// the captions on two lines cannot hold every column whole, the columns print whole at the
// smallest size on sheets across (PrintSheetsAcross.h), each sheet repeating the sequence column.
void FitPrintColumnsToPaper(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid,
                            int smallestSize);
// The width the grid's columns after its sequence column take on screen, in tenths of a
// millimetre at 96 pixels an inch: wider than a portrait page's table, a list prints across.
[[nodiscard]] int ShownColumnsWidth(const CMyListCtrl& grid);

// The columns of lines each as wide as its caption and its cells, the list's width left over
// shared in proportion; a sheet of more columns than the paper holds prints the columns that fit
// whole, from the left, and leaves out the rest rather than squeezing every one. For a report's
// sheet, whose columns are the grid's layout.
void SizePrintColumnsToContent(CControlItem& lines, const CControlItem& page, CMyListCtrl* grid);
