#include "Tavo/tms/batchtransfer/BatchTransferCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"

void RegisterBatchTransferCreators()
{
    // 批量外包, 批量自营 and 批中转 of the TMS list pages.
    RegisterDialogCreator("CRZTMSTransferOrderBatchDlg", &CRZTMSTransferOrderBatchDlg::MakeForOpener);
}
