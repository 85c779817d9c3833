#include "Tavo/finance/writeofflists/WriteOffListCreators.h"

#include "Tavo/finance/writeofflists/RZFinanceTMSOrderVerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationCollectFeeSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDistributionDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterWriteOffListCreators()
{
    // No page offers these two yet; they open by name once one does.
    RegisterDialogClass<CRZFinanceVerificationCollectFeeSubDlg>("CRZFinanceVerificationCollectFeeSubDlg");
    RegisterDialogClass<CRZFinanceTMSOrderVerificationMgSubDlg>("CRZFinanceTMSOrderVerificationMgSubDlg");
    // The distribution fees' bare detail dialog.
    RegisterDialogClassWithOpenArgs<CRZFinanceVerificationDistributionDlg>(
        "CRZFinanceVerificationDistributionDlg");
}
