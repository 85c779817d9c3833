#include "Tavo/wms/warehouses/WarehouseCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/warehouses/RZWMSWarehouseMgSubDlg.h"
#include "Tavo/wms/warehouses/RZWMSWarehouseUserMgDlg.h"
#include "Tavo/wms/warehouses/WarehouseInfoDlg.h"

void RegisterWarehouseCreators()
{
    RegisterDialogClass<CRZWMSWarehouseMgSubDlg>("CRZWMSWarehouseMgSubDlg");
    RegisterDialogCreator("CWarehouseInfoDlg", &CWarehouseInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSWarehouseUserMgDlg", &CRZWMSWarehouseUserMgDlg::MakeForOpener);
}
