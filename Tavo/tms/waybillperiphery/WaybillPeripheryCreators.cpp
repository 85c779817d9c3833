#include "Tavo/tms/waybillperiphery/WaybillPeripheryCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/waybillperiphery/RZDistributionQuotationMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSExceptionDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSExceptionMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSLineMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSLoadingAssistantMgPage.h"
#include "Tavo/tms/waybillperiphery/RZTMSLoadingAssistantMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderChangeListDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderExpenseDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderListDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderOtherCostListDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderSummarySubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSSupplierInfoDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSSupplierMgPage.h"
#include "Tavo/tms/waybillperiphery/RZTMSSupplierMgSubDlg.h"

#include <memory>

namespace
{

// The pages that only carry their base's behaviour take nothing from the opener but its window.
template <class Page> std::unique_ptr<CMyDialog> MakePlainPeripheryPage(const DialogOpenArgs& args)
{
    return std::make_unique<Page>(args.owner);
}

} // namespace

void RegisterWaybillPeripheryCreators()
{
    RegisterDialogCreator("CRZTMSShippingOrderListDlg", &CRZTMSShippingOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderSummarySubDlg", &CRZTMSShippingOrderSummarySubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderGoodsMgSubDlg", &CRZTMSShippingOrderGoodsMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderGoodsInfoDlg", &CRZTMSShippingOrderGoodsInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSExceptionMgSubDlg", &CRZTMSExceptionMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSExceptionDlg", &CRZTMSExceptionDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderChangeListDlg", &CRZTMSShippingOrderChangeListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderExpenseDlg", &CRZTMSShippingOrderExpenseDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderOtherCostListDlg",
                          &CRZTMSShippingOrderOtherCostListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderDrayageDlg", &CRZTMSShippingOrderDrayageDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSLineMgSubDlg", &CRZTMSLineMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZDistributionQuotationMgSubDlg", &CRZDistributionQuotationMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSLoadingAssistantMgPage", &MakePlainPeripheryPage<CRZTMSLoadingAssistantMgPage>);
    RegisterDialogCreator("CRZTMSLoadingAssistantMgSubDlg", &MakePlainPeripheryPage<CRZTMSLoadingAssistantMgSubDlg>);
    RegisterDialogCreator("CRZTMSSupplierInfoDlg", &MakePlainPeripheryPage<CRZTMSSupplierInfoDlg>);
    RegisterDialogCreator("CRZTMSSupplierMgPage", &MakePlainPeripheryPage<CRZTMSSupplierMgPage>);
    RegisterDialogCreator("CRZTMSSupplierMgSubDlg", &MakePlainPeripheryPage<CRZTMSSupplierMgSubDlg>);
}
