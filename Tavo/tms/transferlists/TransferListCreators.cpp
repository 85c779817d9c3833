#include "Tavo/tms/transferlists/TransferListCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"

void RegisterTransferListCreators()
{
    // 中转记录, 外包记录 and 自营记录: one page, told apart by its host's page id and grid name.
    RegisterDialogCreator("CRZTMSTransferOrderMgSubDlg", &CRZTMSTransferOrderMgSubDlg::MakeForOpener);
}
