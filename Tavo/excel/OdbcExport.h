#pragma once
// The grid into an .xls file through the installed spreadsheet ODBC driver, one SQL statement
// for the table and one per row, for users whose setting asks for that way of writing.

#include "platform/base/CString.h"

class CAPPParamItem;
class CDatabase;
class CDBException;
class CMyListCtrl;

// The first installed ODBC driver whose name holds "Excel" (that case), else empty.
[[nodiscard]] CString FindExcelOdbcDriver();

// The grid's captions, every shown row (checked or not) and, when the grid shows its totals
// bar, the totals, as texts into a sheet named sheetName. The user is told why nothing was
// written (no rows, no driver, the driver's refusal); a refusal part-way removes the file, so
// only a whole export is ever left. True when the file was written whole.
[[nodiscard]] bool ExportListToXlsOdbc(CMyListCtrl* grid, const char* path, const char* sheetName);

// The heading sheet of an import template through the driver: the table "sheet1" with one text
// column per item, named by its "out_name" with blanks, commas and semicolons made "_". Told and
// false as above.
[[nodiscard]] bool ExportTemplateHeadingsOdbc(const CAPPParamItem* items, const char* path);
// A tree of the service's rows through the driver: its child "title" names the columns (its
// children's values), each child "item" is a row (its children's values in order). A tree with
// no children is told "没有数据，不能导出!"; the rest as above.
[[nodiscard]] bool ExportTreeToXlsOdbc(const CAPPParamItem* tree, const char* path, const char* sheetName);
// Puts a child "title" first in destination: for every field of row a child of that name valued
// with the caption of the UI table's column of that name (UTF-8), empty when it has none.
// Nothing when the registry holds no UI table of that name.
void BuildExportTitleNode(CAPPParamItem* destination, const CAPPParamItem* row, const char* uiTableName);
// One insert of row's values, in order, for the bracketed column list into the table; false
// with the driver's refusal in error.
[[nodiscard]] bool InsertRowOdbc(CDatabase& database, const char* table, const char* columns,
                                 const CAPPParamItem* row, CDBException* error);
