#include "Tavo/wms/front/FrontCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/front/RZWMSFrontDlg.h"
#include "Tavo/wms/front/RZWMSFrontMgSubDlg.h"
#include "Tavo/wms/front/RZWMSInventoryFrontSubDlg.h"

void RegisterFrontCreators()
{
    CRZWMSFrontMgSubDlg::Register();
    RegisterDialogCreator("CRZWMSFrontDlg", &CRZWMSFrontDlg::MakeForOpener);
    CRZWMSInventoryFrontSubDlg::Register();
}
