#pragma once
// What a record editor is told first: its caption, its table, and where its record is read,
// inserted and updated.

class CMyDialog;
class CString;

void SetUpRecordEditor(CMyDialog& editor, const char* caption, const CString& table, const char* queryPath,
                       const char* insertPath, const char* updatePath);
