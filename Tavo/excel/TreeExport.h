#pragma once
// Writers of .xls sheets from parameter trees and form items rather than from a grid: one sheet
// per part of a tree, a sheet of a header node and its rows, and a blank entry sheet under a
// form's captions; and the family's log line.

class CAPPParamItem;
class CControlItem;

// One sheet per child of tree that has "sheet_name" and "items", in order: "Sheet1" on, named by
// a non-empty "sheet_name" instead. Row 0 holds the captions of the columns (the children of
// columns), and each child of "items" one row of the display texts of those fields; a column
// "seq" without a value shows the row's number from 1, and "float" and "int" texts are cut to 24
// characters and stripped of their needless zeros. Every cell is a text. False (and no file)
// when no child qualifies or the file cannot be written.
[[nodiscard]] bool ExportTreeToXls(const CAPPParamItem* tree, const CControlItem* columns, const char* path);
// Row 0: the display texts of header's children; then one row per child of rows, its fields'
// values in order. False (and no file) when the file cannot be written.
[[nodiscard]] bool ExportRowsToXls(const CAPPParamItem* header, const CAPPParamItem* rows, const char* path,
                                   const char* sheetName);
// A sheet to be filled by hand: row 0 holds the captions of form's children, rows 1 to 3 empty
// texts beneath them. False (and no file) when the file cannot be written.
[[nodiscard]] bool ExportFormItemsSheet(const CControlItem* form, const char* path, const char* sheetName);
// A line of the export family in the log: the format with the two texts. A format that asks for
// anything but two texts ("%s") is written as it stands, so no text can read past its values.
void LogExportEntry(int level, const char* format, const char* first, const char* second);
