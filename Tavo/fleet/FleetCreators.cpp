#include "Tavo/fleet/FleetCreators.h"

#include "Tavo/fleet/dispatch/RZDispatchDlg.h"
#include "Tavo/fleet/dispatch/RZDispatchMgSubDlg.h"
#include "Tavo/fleet/dispatch/RZDispatchVehicleMgSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseMgPage.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchGoodsMgSubDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchInfoDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// A built-in layout for the designer, built by an editor that is never shown; the designer owns
// the tree, and nothing in it may point back at the passing editor.
CControlItem* BuildDispatchDesignForm(const char* code, BOOL printMode)
{
    CRZFleetDispatchDlg builder(nullptr);
    builder.SetDialogSize(1100, 720);
    CControlItem* root = builder.BuildLayoutByCode(code, printMode);
    if (root != nullptr)
        root->SetOwner(nullptr);
    return root;
}

} // namespace

void RegisterFleetCreators()
{
    // The fleet dispatch order editor, which the transport list pages open modeless.
    RegisterDialogCreator("CRZFleetDispatchDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<CRZFleetDispatchDlg>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        return editor;
    });
    // The order's read-only view, opened for the list's current row.
    RegisterDialogCreator("CRZFleetDispatchInfoDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto view = std::make_unique<CRZFleetDispatchInfoDlg>(args.owner);
        ApplyDialogOpenArgs(*view, args);
        if (args.HasField("id"))
            view->SetRecordId(args.GetField("id"));
        return view;
    });
    RegisterDialogCreator("CRZFleetDispatchMgSubDlg", &CRZFleetDispatchMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZFleetDispatchGoodsMgSubDlg", &CRZFleetDispatchGoodsMgSubDlg::MakeForOpener);
    // 报销记录 with its sheet of expense lists, and 报销管理, the write-off list alone.
    RegisterDialogCreator("CRZFleetExpenseMgPage", &CRZFleetExpenseMgPage::MakeForOpener);
    RegisterDialogCreator("CRZFleetExpenseSubDlg", &CRZFleetExpenseSubDlg::MakeForOpener);
    // The simple dispatch orders: their form, their list and the vehicles waiting for one.
    RegisterDialogCreator("CRZDispatchDlg", &CRZDispatchDlg::MakeForOpener);
    RegisterDialogCreator("CRZDispatchMgSubDlg", &CRZDispatchMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZDispatchVehicleMgSubDlg", &CRZDispatchVehicleMgSubDlg::MakeForOpener);
    // The designer's 使用默认 of the dispatch forms: layout B on the screen and on the print canvas.
    RegisterDesignFormBuilder("dispatch_ui", [] { return BuildDispatchDesignForm("rz_1", FALSE); });
    RegisterDesignFormBuilder("dispatch_print", [] { return BuildDispatchDesignForm("", TRUE); });
}
