#include "Tavo/fleet/FleetRecordCreators.h"

#include "Tavo/fleet/accidents/FleetAccidentDlg.h"
#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"
#include "Tavo/fleet/certify/DriverCertifyDlg.h"
#include "Tavo/fleet/certify/DriverCertifyMgSubDlg.h"
#include "Tavo/fleet/claims/FleetAddFeeItemDlg.h"
#include "Tavo/fleet/claims/FleetExpenseDlg.h"
#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"
#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"
#include "Tavo/fleet/driverfees/RZFleetDriverFeeMgSubDlg.h"
#include "Tavo/fleet/gate/RZGuradMgSubDlg.h"
#include "Tavo/fleet/gate/RZGuradVehicleListSubDlg.h"
#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointDlg.h"
#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointMgSubDlg.h"
#include "Tavo/fleet/masterdata/RZFleetVehiclePartsInventoryMgPage.h"
#include "Tavo/fleet/masterdata/RZFleetVehiclePartsInventoryMgSubDlg.h"
#include "Tavo/fleet/receipts/RZFleetReceiptMgSubDlg.h"
#include "Tavo/fleet/tyres/FleetTyreDlg.h"
#include "Tavo/fleet/tyres/FleetTyreInfoDlg.h"
#include "Tavo/fleet/violations/FleetViolationDlg.h"
#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFleetRecordCreators()
{
    // The tyre operations and the tyre stock items with their stock-in.
    RegisterDialogCreator("CFleetTyreDlg", &CFleetTyreDlg::MakeForOpener);
    RegisterDialogCreator("CFleetTyreInfoDlg", &CFleetTyreInfoDlg::MakeForOpener);
    // 装货点管理 and its editor of loading and unloading points.
    CRZFleetLoadingPointMgSubDlg::Register();
    RegisterDialogCreator("CRZFleetLoadingPointDlg", &CRZFleetLoadingPointDlg::MakeForOpener);
    // 司机结算.
    RegisterDialogClass<CRZFleetDriverFeeMgSubDlg>("CRZFleetDriverFeeMgSubDlg");
    // 事故管理 and its editor.
    RegisterDialogClass<CRZFleetAccidentMgSubDlg>("CRZFleetAccidentMgSubDlg");
    RegisterDialogCreator("CFleetAccidentDlg", &CFleetIncidentDlg::MakeForOpener<CFleetAccidentDlg>);
    // 回单管理 of the dispatch orders.
    CRZFleetReceiptMgSubDlg::Register();
    // 司机认证 and its editor.
    CDriverCertifyMgSubDlg::Register();
    RegisterRecordEditorClass<CDriverCertifyDlg>("CDriverCertifyDlg");
    // 门卫放行.
    CRZGuradMgSubDlg::Register();
    // The gate's vehicles as cards, with their own query bar.
    RegisterDialogClass<CRZGuradVehicleListSubDlg>("CRZGuradVehicleListSubDlg");
    // The parts stock pair: a host of page id 324 and a list of no table of its own.
    RegisterDialogClass<CRZFleetVehiclePartsInventoryMgPage>("CRZFleetVehiclePartsInventoryMgPage");
    RegisterDialogClass<CRZFleetVehiclePartsInventoryMgSubDlg>("CRZFleetVehiclePartsInventoryMgSubDlg");
    // 违章管理 and its editor.
    RegisterDialogClass<CRZFleetViolationMgSubDlg>("CRZFleetViolationMgSubDlg");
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
