#include "Tavo/finance/writeofflists/WriteOffListCreators.h"

#include "Tavo/finance/writeofflists/RZFinanceDrayageV1VerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceTMSDispatchVerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceTMSOrderVerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationCollectFeeSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDispatchSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDistributionDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDistributionSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDrayageOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationShippingOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderExpenseMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransferOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterWriteOffListCreators()
{
    RegisterDialogClass<CRZFinanceVerificationTransportOrderSubDlg>(
        "CRZFinanceVerificationTransportOrderSubDlg");
    RegisterDialogClass<CRZFinanceVerificationShippingOrderSubDlg>(
        "CRZFinanceVerificationShippingOrderSubDlg");
    // 中转核销, 外包核销 and 自营核销: one page, told apart by its host's page id and list name.
    RegisterDialogCreator("CRZFinanceVerificationTransferOrderSubDlg",
                          &CRZFinanceVerificationTransferOrderSubDlg::MakeForOpener);
    CRZFinanceVerificationDispatchSubDlg::Register();
    CRZFinanceVerificationTOrderMgSubDlg::Register();
    RegisterDialogClass<CRZFinanceVerificationTOrderExpenseMgSubDlg>(
        "CRZFinanceVerificationTOrderExpenseMgSubDlg");
    RegisterDialogClass<CRZFinanceTMSDispatchVerificationMgSubDlg>(
        "CRZFinanceTMSDispatchVerificationMgSubDlg");
    CRZFinanceVerificationWMSOrderPMgSubDlg::Register();
    CRZFinanceDrayageV1VerificationMgSubDlg::Register();
    CRZFinanceVerificationDrayageOrderSubDlg::Register();
    // 分流收核销, 分流支核销 and the distribution centre's 到付核销: one page in three variants.
    RegisterDialogCreator("CRZFinanceVerificationDistributionSubDlg",
                          &CRZFinanceVerificationDistributionSubDlg::MakeForOpener);
    // No page offers these two yet; they open by name once one does.
    RegisterDialogClass<CRZFinanceVerificationCollectFeeSubDlg>("CRZFinanceVerificationCollectFeeSubDlg");
    RegisterDialogClass<CRZFinanceTMSOrderVerificationMgSubDlg>("CRZFinanceTMSOrderVerificationMgSubDlg");
    // The distribution fees' bare detail dialog.
    RegisterDialogClassWithOpenArgs<CRZFinanceVerificationDistributionDlg>(
        "CRZFinanceVerificationDistributionDlg");
}
