/*
 * Lets the dialog factory make the map's stock tab from its class name.
 */
#include "Tavo/wms/locationmap/LocationMapCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/locationmap/RZWMSInventoryLocationViewSubDlg.h"

void RegisterLocationMapCreators()
{
    RegisterDialogClass<CRZWMSInventoryLocationViewSubDlg>("CRZWMSInventoryLocationViewSubDlg");
}
