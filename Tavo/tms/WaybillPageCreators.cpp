#include "Tavo/tms/WaybillPageCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/distribution/RZDistributionQuotationMgSubDlg.h"
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"
#include "Tavo/tms/exceptions/RZTMSExceptionMgSubDlg.h"
#include "Tavo/tms/lines/RZTMSLineMgSubDlg.h"
#include "Tavo/tms/loading/RZTMSLoadingAssistantMgSubDlg.h"
#include "Tavo/tms/suppliers/RZTMSSupplierInfoDlg.h"
#include "Tavo/tms/suppliers/RZTMSSupplierMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderChangeListDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderExpenseDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderListDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderOtherCostListDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderSummarySubDlg.h"

void RegisterWaybillPageCreators()
{
    RegisterDialogCreator("CRZTMSShippingOrderListDlg", &CRZTMSShippingOrderListDlg::MakeForOpener);
    RegisterDialogClass<CRZTMSShippingOrderSummarySubDlg>("CRZTMSShippingOrderSummarySubDlg");
    RegisterDialogClass<CRZTMSShippingOrderGoodsMgSubDlg>("CRZTMSShippingOrderGoodsMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderGoodsInfoDlg>("CRZTMSShippingOrderGoodsInfoDlg");
    RegisterDialogClass<CRZTMSExceptionMgSubDlg>("CRZTMSExceptionMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSExceptionDlg>("CRZTMSExceptionDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderChangeListDlg>("CRZTMSShippingOrderChangeListDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderExpenseDlg>("CRZTMSShippingOrderExpenseDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderOtherCostListDlg>(
        "CRZTMSShippingOrderOtherCostListDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderDrayageDlg>("CRZTMSShippingOrderDrayageDlg");
    CRZTMSLineMgSubDlg::Register();
    RegisterDialogClass<CRZDistributionQuotationMgSubDlg>("CRZDistributionQuotationMgSubDlg");
    RegisterDialogClass<CRZTMSLoadingAssistantMgSubDlg>("CRZTMSLoadingAssistantMgSubDlg");
    RegisterDialogClass<CRZTMSSupplierInfoDlg>("CRZTMSSupplierInfoDlg");
    RegisterDialogClass<CRZTMSSupplierMgSubDlg>("CRZTMSSupplierMgSubDlg");
}
