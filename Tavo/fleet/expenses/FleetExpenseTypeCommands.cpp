#include "Tavo/fleet/expenses/FleetExpenseTypeCommands.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"

bool RunFleetExpenseTypeCommand(CRZMainClientSubDlg& page, int id)
{
    if (id != kCmdExpenseTypes && id != kCmdFeeItems)
        return false;
    // A command comes from a key or a post as well as from its button, which the user without
    // the right does not have.
    if (const ListPageDef* def = page.Def(); def != nullptr && ToolRefused(def->tools, id))
        return true;
    if (id == kCmdExpenseTypes) {
        DialogOpenArgs args;
        args.owner = &page;
        args.width = 1000;
        args.height = 700;
        (void)OpenDialogModal("CRZExpenseTypeMgDlg", args);
        return true;
    }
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
