#include "Tavo/wms/WmsCreators.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/wms/RZWMSOrderInMgSubDlg.h"
#include "Tavo/wms/RZWMSOrderOutMgSubDlg.h"

void RegisterWmsCreators()
{
    RegisterDialogCreator("CRZWMSOrderInMgSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderInMgSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSOrderOutMgSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderOutMgSubDlg(nullptr));
    });
}
