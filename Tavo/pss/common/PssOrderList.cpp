#include "Tavo/pss/common/PssOrderList.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"

void PostPssStockMove(CMyDialog& page, const char* list, const PssStockMove& move, bool reverse)
{
    const CRZTable* row = page.GetCurrentRecord(page.FindItem(list));
    if (row == nullptr)
        return;
    // The note number comes from the service: shown as an argument, never as a format.
    CString question("您确认要对单号为");
    question += CString(platform::Utf8ToGbkString(row->GetValue("io_number").str()).c_str());
    question += reverse ? move.reverseQuestion : move.question;
    if (page.AskYesNo(question) != 1)
        return;
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("id", row->GetValue("id").str());
    (void)page.PostSave(reverse ? move.reversePath : move.path, list, &request, 0);
}

void EnablePssButtons(CMyDialog& page, const PssButtonState* states, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (page.FindItemById(states[i].id) != nullptr)
            page.EnableItemById(states[i].id, states[i].on ? TRUE : FALSE);
    }
}
