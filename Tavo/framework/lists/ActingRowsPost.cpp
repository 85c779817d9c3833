#include "Tavo/framework/lists/ActingRowsPost.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

bool AskAndPostActingRows(CMyDialog& page, const char* path, const char* tag, const char* question,
                          const std::function<bool(const CRZTable& row, bool current)>& takes)
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(page, page.FindItem(page.m_mainListName),
                           [&](const CRZTable& record, bool current) {
                               const CString id = record.GetValue("id");
                               if (takes(record, current) && IsPositiveIntString(id.str()))
                                   items->AddObject("item")->AddChild("id", id.str());
                           });
    if (items->children.empty())
        return false;
    CString text;
    text.Format(question, static_cast<int>(items->children.size()));
    if (page.AskYesNo(text) != 1)
        return false;
    (void)page.PostSave(path, tag, &request, 0);
    return true;
}
