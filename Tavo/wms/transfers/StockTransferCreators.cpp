#include "Tavo/wms/transfers/StockTransferCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/transfers/RZWMSTransferDlg.h"
#include "Tavo/wms/transfers/RZWMSTransferMgSubDlg.h"

void RegisterStockTransferCreators()
{
    RegisterDialogCreator("CRZWMSTransferMgSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSTransferMgSubDlg(nullptr));
    });
    RegisterDialogCreator("CRZWMSTransferDlg", &CRZWMSTransferDlg::MakeForOpener);
}
