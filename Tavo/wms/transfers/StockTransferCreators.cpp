/*
 * Registers the transfer form's factory under its class name, so an opener needs only that string.
 */
#include "Tavo/wms/transfers/StockTransferCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/transfers/RZWMSTransferDlg.h"

void RegisterStockTransferCreators()
{
    RegisterDialogCreator("CRZWMSTransferDlg", &CRZWMSTransferDlg::MakeForOpener);
}
