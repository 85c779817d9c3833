/*
 * Fills in an editor's caption, table name and its query, insert and update paths; other entries
 * of m_apiPaths stay unchanged.
 */
#include "Tavo/framework/forms/RecordEditorSetUp.h"

#include "Tavo/framework/dialog/MyDialog.h"

void SetUpRecordEditor(CMyDialog& editor, const char* caption, const CString& table, const char* queryPath,
                       const char* insertPath, const char* updatePath)
{
    editor.m_captionText = caption;
    editor.m_tableName = table;
    editor.m_apiPaths[kPathMainQuery] = queryPath;
    editor.m_apiPaths[kPathInsert] = insertPath;
    editor.m_apiPaths[kPathUpdate] = updatePath;
}
