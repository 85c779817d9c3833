/*
 * Opens a fleet editor modally, passing the page as owner and either the new-record flag or the id
 * of the list's current row.
 */
#include "Tavo/fleet/FleetRowEditor.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

void OpenFleetRowEditor(CMyDialog& page, const CString& list, const char* className, bool newRecord,
                        CSize size)
{
    DialogOpenArgs args;
    args.owner = &page;
    args.width = size.cx;
    args.height = size.cy;
    if (newRecord) {
        args.newRecord = true;
    } else {
        CControlItem* listItem = page.FindItem(list);
        const CRZTable* row = listItem != nullptr ? page.GetCurrentRecord(listItem) : nullptr;
        // An id such as "0" or an empty one ends here, so the editor never starts as a stored
        // record without a key.
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal(className, args);
}
