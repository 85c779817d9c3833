/*
 * Ties two class names to their maker functions, so that a warehouse dialog can be opened by name
 * alone.
 */
#include "Tavo/wms/warehouses/WarehouseCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/warehouses/RZWMSWarehouseUserMgDlg.h"
#include "Tavo/wms/warehouses/WarehouseInfoDlg.h"

void RegisterWarehouseCreators()
{
    RegisterDialogCreator("CWarehouseInfoDlg", &CWarehouseInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSWarehouseUserMgDlg", &CRZWMSWarehouseUserMgDlg::MakeForOpener);
}
