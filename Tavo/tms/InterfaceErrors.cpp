/*
 * Collects the acting rows marked with an interface error into one request, asks the user once,
 * and posts it for the main list.
 */
#include "Tavo/tms/InterfaceErrors.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

void ClearRowInterfaceErrors(CMyDialog& page, const char* ownIdField, const char* documents, const char* path)
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(page, page.FindItem(page.m_mainListName), [&](const CRZTable& record, bool) {
        if (record.GetValue("if_err") != "1")
            return;
        const CString own = record.GetValue(ownIdField);
        CAPPParamItem* item = items->AddObject("item");
        // The row's own document id is used only when it is a positive integer; an empty or zero
        // one falls back to "id".
        item->AddChild("id", IsPositiveIntString(own.str()) ? own.str() : record.GetValue("id").str());
    });
    if (items->children.empty())
        return;
    // The count is of the rows collected, which can be fewer than the rows selected.
    const std::string question = "您确认要对选择的" + std::to_string(items->children.size()) + "票" +
                                 documents + "做清除接口错误操作吗？";
    if (page.AskYesNo(question.c_str()) != 1)
        return;
    (void)page.PostSave(path, page.m_mainListName, &request, 0);
}
