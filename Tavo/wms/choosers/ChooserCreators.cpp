/*
 * Lets openers build three warehouse pickers by class name alone.
 */
#include "Tavo/wms/choosers/ChooserCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/choosers/WarehouseSelectSalesOrderDlg.h"
#include "Tavo/wms/choosers/WarehouseSelectTransportModeDlg.h"
#include "Tavo/wms/choosers/WarehouseSelectWarehouseDlg.h"

void RegisterChooserCreators()
{
    // Each MakeForOpener already takes the open arguments and returns the dialog, so it is
    // registered directly, without a lambda around it.
    RegisterDialogCreator("CWarehouseSelectSalesOrderDlg", &CWarehouseSelectSalesOrderDlg::MakeForOpener);
    RegisterDialogCreator("CWarehouseSelectTransportModeDlg",
                          &CWarehouseSelectTransportModeDlg::MakeForOpener);
    RegisterDialogCreator("CWarehouseSelectWarehouseDlg", &CWarehouseSelectWarehouseDlg::MakeForOpener);
}
