/*
 * Copies a list dialog's names and request paths into its fields.
 */
#include "Tavo/framework/forms/ListDialogSetUp.h"

#include "Tavo/framework/dialog/MyDialog.h"

void SetUpListDialog(CMyDialog& dialog, const char* caption, const char* table, const char* listName,
                     const char* queryPath, const char* deletePath)
{
    dialog.m_captionText = caption;
    dialog.m_tableName = table;
    dialog.m_mainListName = listName;
    dialog.m_apiPaths[kPathMainQuery] = queryPath;
    // A null path leaves the delete entry as the dialog already had it.
    if (deletePath != nullptr)
        dialog.m_apiPaths[kPathDelete] = deletePath;
}
