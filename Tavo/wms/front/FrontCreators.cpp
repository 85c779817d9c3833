#include "Tavo/wms/front/FrontCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/front/RZWMSFrontDlg.h"
#include "Tavo/wms/front/RZWMSFrontMgSubDlg.h"
#include "Tavo/wms/front/RZWMSInventoryFrontSubDlg.h"

void RegisterFrontCreators()
{
    RegisterDialogClass<CRZWMSFrontMgSubDlg>("CRZWMSFrontMgSubDlg");
    RegisterDialogCreator("CRZWMSFrontDlg", &CRZWMSFrontDlg::MakeForOpener);
    RegisterDialogClass<CRZWMSInventoryFrontSubDlg>("CRZWMSInventoryFrontSubDlg");
}
