#include "Tavo/fleet/FleetCreators.h"

#include "Tavo/fleet/FleetDialogCreators.h"
#include "Tavo/fleet/FleetRecordCreators.h"
#include "Tavo/fleet/dispatch/RZDispatchDlg.h"
#include "Tavo/fleet/fuel/FuelCardCreators.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderDlg.h"
#include "Tavo/fleet/masterdata/FleetMasterDlg.h"
#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchInfoDlg.h"
#include "Tavo/fleet/vehicles/VehicleCreators.h"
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
    RegisterDialogClassWithOpenArgs<CRZFleetDispatchDlg>("CRZFleetDispatchDlg");
    // The order's read-only view, opened for the list's current row.
    RegisterDialogCreator("CRZFleetDispatchInfoDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto view = std::make_unique<CRZFleetDispatchInfoDlg>(args.owner);
                              ApplyDialogOpenArgs(*view, args);
                              if (args.HasField("id"))
                                  view->SetRecordId(args.GetField("id"));
                              return view;
                          });
    // The simple dispatch orders: their form, their list and the vehicles waiting for one.
    RegisterRecordEditorClass<CRZDispatchDlg>("CRZDispatchDlg");
    // 维修记录 and the maintenance order editor its list opens.
    RegisterDialogClassWithOpenArgs<CRZFleetVehicleMaintenanceOrderDlg>("CRZFleetVehicleMaintenanceOrderDlg");
    // The editors of the brands, fault codes, maintenance classes and items (their lists register
    // beside the families' table).
    std::size_t families = 0;
    const FleetMasterFamily* family = FleetMasterFamilies(families);
    for (std::size_t n = 0; n < families; ++n) {
        const FleetMasterFamily& set = family[n];
        RegisterDialogCreator(set.editorClass,
                              [&set](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  auto editor = std::make_unique<CFleetMasterDlg>(set, args.owner);
                                  ApplyDialogOpenArgs(*editor, args);
                                  return editor;
                              });
    }
    // The designer's 使用默认 of the dispatch forms: layout B on the screen and on the print canvas.
    RegisterDesignFormBuilder("dispatch_ui", [] { return BuildDispatchDesignForm("rz_1", FALSE); });
    RegisterDesignFormBuilder("dispatch_print", [] { return BuildDispatchDesignForm("", TRUE); });
    RegisterVehicleCreators();
    RegisterFuelCardCreators();
    RegisterFleetRecordCreators();
    RegisterFleetDialogCreators();
}
