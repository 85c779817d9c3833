#pragma once
// The grid into an .xls file through the installed spreadsheet ODBC driver, one SQL statement
// for the table and one per row, for users whose setting asks for that way of writing.

#include "platform/CString.h"

class CMyListCtrl;

// The first installed ODBC driver whose name holds "Excel" (that case), else empty.
[[nodiscard]] CString FindExcelOdbcDriver();

// The grid's captions, every shown row (checked or not) and, when the grid shows its totals
// bar, the totals, as texts into a sheet named sheetName. The user is told why nothing was
// written (no rows, no driver, the driver's refusal); a refusal part-way removes the file, so
// only a whole export is ever left. True when the file was written whole.
[[nodiscard]] bool ExportListToXlsOdbc(CMyListCtrl* grid, const char* path, const char* sheetName);
