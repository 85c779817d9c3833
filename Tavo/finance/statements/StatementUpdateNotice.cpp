/*
 * Wraps the dialog's record as a single "item" and passes it to AfterRequest with the update path;
 * a null record leaves the wrapper empty.
 */
#include "Tavo/finance/statements/StatementUpdateNotice.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "src/params/ParamItem.h"

#include <memory>

void AnnounceStatementUpdated(CMyDialog& dialog)
{
    CAPPParamItem items;
    std::unique_ptr<CAPPParamItem> statement(dialog.m_record.ToItem(true));
    if (statement) {
        statement->name = "item";
        items.AppendChild(statement.release());
    }
    dialog.AfterRequest(dialog.m_tableName, dialog.m_apiPaths[kPathUpdate], &items);
}
