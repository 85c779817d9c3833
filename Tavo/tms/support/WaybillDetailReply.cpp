#include "Tavo/tms/support/WaybillDetailReply.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

bool AddWaybillKey(const CRZTable& record, CAPPParamItem& params)
{
    const CString id = record.GetValue("id");
    const CString number = record.GetValue("number");
    if (IsPositiveIntString(id.str()))
        params.AddChild("id", id.str());
    else if (!number.IsEmpty())
        params.AddChild("number", number.str());
    else
        return false;
    return true;
}

void FillNestedLists(CMyDialog& page, CControlItem& form, const CAPPParamItem& row)
{
    for (const auto& nested : row.children) {
        if (nested->children.empty())
            continue;
        if (CControlItem* target = form.FindItem(CString(nested->name.c_str())))
            page.FillItemFromReply(nested.get(), target, 0, 0);
    }
}
