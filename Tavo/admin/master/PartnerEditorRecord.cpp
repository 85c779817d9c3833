#include "Tavo/admin/master/PartnerEditorRecord.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

void ShowStoredPartner(CMyDialog& editor, const char* form)
{
    if (editor.m_editNew != 0)
        return;
    if (CControlItem* item = editor.FindItem(form))
        item_windows::Enable(*item, FALSE);
    const CString id = editor.m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", id.str());
    params.AddChild("department_id", editor.m_record.GetValue("department_id").str());
    (void)editor.SendQuery(editor.m_apiPaths[kPathMainQuery], form, &params, 0, 1, 1);
}
