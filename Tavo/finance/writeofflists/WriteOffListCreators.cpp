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
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderPage.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationWMSOrderPMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PlainDialogCreator.h"

#include <memory>

namespace
{

template <class Page>
std::unique_ptr<CMyDialog> MakeWriteOffListPage(const DialogOpenArgs& args)
{
    return std::make_unique<Page>(args.owner);
}

} // namespace

void RegisterWriteOffListCreators()
{
    RegisterDialogCreator("CRZFinanceVerificationTransportOrderSubDlg",
                          &MakeWriteOffListPage<CRZFinanceVerificationTransportOrderSubDlg>);
    RegisterDialogCreator("CRZFinanceVerificationShippingOrderSubDlg",
                          &MakeWriteOffListPage<CRZFinanceVerificationShippingOrderSubDlg>);
    // 中转核销, 外包核销 and 自营核销: one page, told apart by its host's page id and list name.
    RegisterDialogCreator("CRZFinanceVerificationTransferOrderSubDlg",
                          &CRZFinanceVerificationTransferOrderSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZFinanceVerificationDispatchSubDlg", &MakeWriteOffListPage<CRZFinanceVerificationDispatchSubDlg>);
    RegisterDialogCreator("CRZFinanceVerificationTOrderMgSubDlg", &MakeWriteOffListPage<CRZFinanceVerificationTOrderMgSubDlg>);
    RegisterDialogCreator("CRZFinanceVerificationTOrderExpenseMgSubDlg",
                          &MakeWriteOffListPage<CRZFinanceVerificationTOrderExpenseMgSubDlg>);
    RegisterDialogCreator("CRZFinanceTMSDispatchVerificationMgSubDlg",
                          &MakeWriteOffListPage<CRZFinanceTMSDispatchVerificationMgSubDlg>);
    RegisterDialogCreator("CRZFinanceVerificationWMSOrderPMgSubDlg",
                          &MakeWriteOffListPage<CRZFinanceVerificationWMSOrderPMgSubDlg>);
    RegisterDialogCreator("CRZFinanceDrayageV1VerificationMgSubDlg",
                          &MakeWriteOffListPage<CRZFinanceDrayageV1VerificationMgSubDlg>);
    RegisterDialogCreator("CRZFinanceVerificationDrayageOrderSubDlg",
                          &MakeWriteOffListPage<CRZFinanceVerificationDrayageOrderSubDlg>);
    // 分流收核销, 分流支核销 and the distribution centre's 到付核销: one page in three variants.
    RegisterDialogCreator("CRZFinanceVerificationDistributionSubDlg",
                          &CRZFinanceVerificationDistributionSubDlg::MakeForOpener);
    // No page offers these two yet; they open by name once one does.
    RegisterDialogCreator("CRZFinanceVerificationCollectFeeSubDlg",
                          &MakeWriteOffListPage<CRZFinanceVerificationCollectFeeSubDlg>);
    RegisterDialogCreator("CRZFinanceTMSOrderVerificationMgSubDlg",
                          &MakeWriteOffListPage<CRZFinanceTMSOrderVerificationMgSubDlg>);
    // The 大车核销 list in a host of its own, and the distribution fees' bare detail dialog.
    RegisterDialogCreator("CRZFinanceVerificationTransportOrderPage",
                          &CRZFinanceVerificationTransportOrderPage::MakeForOpener);
    RegisterDialogCreator("CRZFinanceVerificationDistributionDlg",
                          &MakeDialogWithOpenArgs<CRZFinanceVerificationDistributionDlg>);
}
