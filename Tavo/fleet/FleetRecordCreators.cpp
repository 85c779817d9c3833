#include "Tavo/fleet/FleetRecordCreators.h"

#include "Tavo/fleet/accidents/FleetAccidentDlg.h"
#include "Tavo/fleet/certify/DriverCertifyDlg.h"
#include "Tavo/fleet/claims/FleetAddFeeItemDlg.h"
#include "Tavo/fleet/claims/FleetExpenseDlg.h"
#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"
#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"
#include "Tavo/fleet/gate/RZGuradVehicleListSubDlg.h"
#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointDlg.h"
#include "Tavo/fleet/masterdata/RZFleetVehiclePartsInventoryMgPage.h"
#include "Tavo/fleet/masterdata/RZFleetVehiclePartsInventoryMgSubDlg.h"
#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"
#include "Tavo/fleet/tyres/FleetTyreDlg.h"
#include "Tavo/fleet/tyres/FleetTyreInfoDlg.h"
#include "Tavo/fleet/violations/FleetViolationDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFleetRecordCreators()
{
    // The tyre operations and the tyre stock items with their stock-in.
    RegisterDialogCreator("CFleetTyreDlg", &CFleetTyreDlg::MakeForOpener);
    RegisterDialogCreator("CFleetTyreInfoDlg", &CFleetTyreInfoDlg::MakeForOpener);
    // 装货点管理's editor of loading and unloading points.
    RegisterDialogCreator("CRZFleetLoadingPointDlg", &CRZFleetLoadingPointDlg::MakeForOpener);
    // 事故管理 and its editor.
    RegisterDialogCreator("CFleetAccidentDlg", &CFleetIncidentDlg::MakeForOpener<CFleetAccidentDlg>);
    // 司机认证's editor.
    RegisterRecordEditorClass<CDriverCertifyDlg>("CDriverCertifyDlg");
    // The gate's vehicles as cards, with their own query bar.
    RegisterDialogClass<CRZGuradVehicleListSubDlg>("CRZGuradVehicleListSubDlg");
    // The parts stock pair: a host of page id 324 and a list of no table of its own.
    RegisterDialogClass<CRZFleetVehiclePartsInventoryMgPage>("CRZFleetVehiclePartsInventoryMgPage");
    RegisterDialogClass<CRZFleetVehiclePartsInventoryMgSubDlg>("CRZFleetVehiclePartsInventoryMgSubDlg");
    // 违章管理 and its editor.
    RegisterDialogCreator("CFleetViolationDlg", &CFleetIncidentDlg::MakeForOpener<CFleetViolationDlg>);
    RegisterDialogCreator("CFleetInputExpenseDlg", &CFleetInputExpenseDlg::MakeForOpener);
    RegisterDialogCreator("CFleetExpenseDlg", &CFleetExpenseDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CFleetSelectDispatchDlg>("CFleetSelectDispatchDlg");
    RegisterDialogCreator("CFleetAddFeeItemDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto chooser = std::make_unique<CFleetAddFeeItemDlg>(args.owner);
                              ApplyDialogOpenArgs(*chooser, args);
                              if (args.HasField("expense_type"))
                                  chooser->UseExpenseType(args.GetField("expense_type"));
                              chooser->m_resultTree = args.resultTree;
                              return chooser;
                          });
}
