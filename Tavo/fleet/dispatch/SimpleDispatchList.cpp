#include "Tavo/fleet/dispatch/SimpleDispatchList.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

void OpenSimpleDispatchOrder(CRZMainClientSubDlg& page, int mode)
{
    DialogOpenArgs args;
    args.owner = &page;
    if (mode == 1) {
        args.newRecord = true;
    } else {
        // A row is what the user asked to open: without one, or with a malformed id, an empty
        // form would insert a new order instead.
        const CRZTable* row = page.GetCurrentRecord(page.FindItem(page.m_mainListName));
        if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.SetField("id", row->GetValue("id"));
    }
    const CSize size = page.FitSizeToScreen(800, 600);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZDispatchDlg", args);
}
