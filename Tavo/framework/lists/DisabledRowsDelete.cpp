#include "Tavo/framework/lists/DisabledRowsDelete.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

void DeleteDisabledRows(CMyDialog& dialog)
{
    const CString& path = dialog.m_apiPaths[kPathDelete];
    if (path.IsEmpty() || dialog.m_mainListName.IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    (void)ForEachActingRow(dialog, dialog.FindItem(dialog.m_mainListName), [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        if (record.GetValue("is_disabled") == "1" && IsSavedRecordId(id.str()))
            items->AddChild("item", "")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("    您真的要删除选中的【%d条】的记录吗?  删除后将不能恢复!",
                    static_cast<int>(items->children.size()));
    if (dialog.AskYesNo(question) != 1)
        return;
    dialog.PostDelete(path, dialog.m_mainListName, &request);
}
