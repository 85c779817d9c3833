#include "Tavo/wms/embedded/EmbeddedOrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

void RegisterEmbeddedOrderCreators()
{
    // The page is a child of its host editor, which the opener names as the owner.
    RegisterDialogClass<CRZWMSOrderSubDlg>("CRZWMSOrderSubDlg");
    // The allocation list adds nothing to the warehouse order list: the order list under its name.
    RegisterDialogClass<CRZWMSOrderMgSubDlg>("CRZWMSAllocationMgSubDlg");
}
