#pragma once
// How the admin lists open the editor of a new record or of their current row.

class CRZMainClientSubDlg;

// What the list hands the editor of its current row.
enum class RowHanding : unsigned char {
    // The row's "id"; without a current row the editor opens with no record.
    Id,
    // Every field of the row; without a current row nothing opens.
    AllFields,
};

// Opens the editor class modally, width x height fitted to the screen: a new record for mode 1,
// else the list's current row as handed. False when nothing opened.
bool OpenRowEditor(CRZMainClientSubDlg& page, const char* editorClass, const char* list, int width,
                   int height, int mode, RowHanding handing);
