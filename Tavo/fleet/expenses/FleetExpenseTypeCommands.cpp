#include "Tavo/fleet/expenses/FleetExpenseTypeCommands.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"

bool RunFleetExpenseTypeCommand(CMyDialog& page, int id)
{
    if (id == kCmdExpenseTypes) {
        DialogOpenArgs args;
        args.owner = &page;
        args.width = 1000;
        args.height = 700;
        (void)OpenDialogModal("CRZExpenseTypeMgDlg", args);
        return true;
    }
    if (id != kCmdFeeItems)
        return false;
    DialogOpenArgs pick;
    pick.owner = &page;
    pick.width = 480;
    pick.height = 400;
    CRZTable chosen;
    // A cancelled pick ends the command.
    if (OpenDialogModal("CSelectExpenseTypeDlg", pick, &chosen) != IDOK)
        return true;
    DialogOpenArgs args;
    args.owner = &page;
    args.width = 1000;
    args.height = 700;
    args.SetField("expense_type_id", chosen.GetValue("id"));
    args.SetField("name", chosen.GetValue("name"));
    (void)OpenDialogModal("CRZFeeItemMgDlg", args);
    return true;
}
