#include "Tavo/wms/locations/LocationCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/locations/WarehouseBatchCreateLocationDlg.h"
#include "Tavo/wms/locations/WarehouseLocationInfoDlg.h"

void RegisterLocationCreators()
{
    RegisterDialogCreator("CWarehouseBatchCreateLocationDlg",
                          &CWarehouseBatchCreateLocationDlg::MakeForOpener);
    RegisterDialogCreator("CWarehouseLocationInfoDlg", &CWarehouseLocationInfoDlg::MakeForOpener);
}
