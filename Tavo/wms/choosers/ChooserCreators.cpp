#include "Tavo/wms/choosers/ChooserCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/choosers/WarehouseSelectTransportModeDlg.h"
#include "Tavo/wms/choosers/WarehouseSelectWarehouseDlg.h"

void RegisterChooserCreators()
{
    RegisterDialogCreator("CWarehouseSelectTransportModeDlg", &CWarehouseSelectTransportModeDlg::MakeForOpener);
    RegisterDialogCreator("CWarehouseSelectWarehouseDlg", &CWarehouseSelectWarehouseDlg::MakeForOpener);
}
