#include "Tavo/admin/master/rentals/LeaseEditorRecord.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "src/text/StrUtil.h"

void ShowLeaseRecord(CMyDialog& editor, const char* form)
{
    if (editor.m_editNew == 0 && editor.m_editModify == 0)
        if (CControlItem* item = editor.FindItem(form))
            item_windows::Enable(*item, FALSE);
    if (IsPositiveIntString(editor.m_record.GetValue("id").str()))
        editor.ReloadRecord("");
}
