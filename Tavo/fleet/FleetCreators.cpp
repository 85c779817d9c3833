#include "Tavo/fleet/FleetCreators.h"

#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFleetCreators()
{
    // The fleet dispatch order editor, which the transport list pages open modeless.
    RegisterDialogCreator("CRZFleetDispatchDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<CRZFleetDispatchDlg>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        return editor;
    });
}
