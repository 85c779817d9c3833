#pragma once
// What a list dialog is told first: its caption, its table and list, and where its rows are asked
// for and deleted (beside what a record editor is told, RecordEditorSetUp.h).

class CMyDialog;

// deletePath null: the dialog deletes nothing of its own.
void SetUpListDialog(CMyDialog& dialog, const char* caption, const char* table, const char* listName,
                     const char* queryPath, const char* deletePath = nullptr);
