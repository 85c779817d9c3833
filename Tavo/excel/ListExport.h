#pragma once
// The writers that put what a data grid shows into a file a spreadsheet program opens: the grid as
// CSV or as one .xls sheet, and a whole form (its fields, its list, its footer) as one .xls sheet.
// Each reports whether it wrote the file whole; a file it could not finish is removed, so the
// caller opens only what was written.

#include <string>

class CControlItem;
class CMyListCtrl;

// The grid as CSV in the program's code page: a heading line, every shown row, and a line of the
// columns' local totals; every field quoted, quotes inside doubled, lines ending with CR LF. A
// text a spreadsheet would take for a formula (a leading =, +, -, @, TAB or CR, other than a
// plain negative number) is written with a leading apostrophe, so that it opens as text.
// False (and no file) when the grid has no rows or the file cannot be written.
[[nodiscard]] bool ExportListToCsv(CMyListCtrl* grid, const char* path, const char* sheetName);
// The grid into one sheet named sheetName, every cell a text: captions, then the checked rows
// (every shown row when none is checked), then the totals when the grid shows them; money cells
// carry the money symbol. False (and no file) when the grid has no rows or the file cannot be
// written. A text longer than a cell holds is cut; cutNotice then names the cells (code page
// 936), else it is emptied.
[[nodiscard]] bool ExportListToXls(CMyListCtrl* grid, const char* path, const char* sheetName,
                                   std::string* cutNotice = nullptr);
// The form's fields, its list (number columns as numbers) with its totals, and the fields of its
// "bottom_bar" into one sheet. False when the file cannot be written. Cut texts as above.
[[nodiscard]] bool ExportFormToXls(CControlItem* form, CMyListCtrl* grid, const char* path,
                                   const char* sheetName, std::string* cutNotice = nullptr);
