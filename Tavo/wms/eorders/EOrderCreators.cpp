#include "Tavo/wms/eorders/EOrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/eorders/RZWMSEOrderDlg.h"
#include "Tavo/wms/eorders/RZWMSEOrderMgSubDlg.h"

void RegisterEOrderCreators()
{
    CRZWMSEOrderMgSubDlg::Register();
    RegisterDialogCreator("CRZWMSEOrderDlg", &CRZWMSEOrderDlg::MakeForOpener);
}
