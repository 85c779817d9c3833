#include "Tavo/tms/OilCardTyping.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "src/params/ParamItem.h"

bool OilCardTyping::Ask(CMyDialog& dialog, CString typed, const CString& departmentId, bool emptyAsksAll)
{
    typed.Trim();
    if ((typed.IsEmpty() && !emptyAsksAll) || typed == m_lastAsked)
        return false;
    m_lastAsked = typed;
    CAPPParamItem params;
    if (!typed.IsEmpty())
        params.AddChild("number", typed.str());
    params.AddChild("state", "take_back|hold");
    params.AddChild("oil_card_type", "single");
    params.AddChild("department_id", departmentId.str());
    (void)dialog.SendQuery("/api/queryOilCard", "oil_card_number", &params, 0, 50, 3);
    return true;
}
