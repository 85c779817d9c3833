/*
 * Ties the names of the waybill side dialogs to the code that creates them, so that an opener
 * needs the name and not the class. One call to RegisterWaybillPeripheryCreators makes all the
 * entries, and it has to come before the first of these dialogs is opened by name.
 */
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

// Three kinds of entry are used. RegisterDialogClass names just the class,
// RegisterDialogClassWithOpenArgs is for a class that takes the opener's arguments, and
// RegisterDialogCreator hands over the class's own MakeForOpener. The names are plain strings
// which the compiler does not check against the openers, so a renamed class keeps its old name
// here unless both sides change.
void RegisterWaybillPeripheryCreators()
{
    RegisterDialogCreator("CRZTMSShippingOrderListDlg", &CRZTMSShippingOrderListDlg::MakeForOpener);
    RegisterDialogClass<CRZTMSShippingOrderSummarySubDlg>("CRZTMSShippingOrderSummarySubDlg");
    RegisterDialogClass<CRZTMSShippingOrderGoodsMgSubDlg>("CRZTMSShippingOrderGoodsMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderGoodsInfoDlg>("CRZTMSShippingOrderGoodsInfoDlg");
    RegisterDialogClass<CRZTMSExceptionMgSubDlg>("CRZTMSExceptionMgSubDlg");
    RegisterDialogCreator("CRZTMSExceptionDlg", &CRZTMSExceptionDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderChangeListDlg>("CRZTMSShippingOrderChangeListDlg");
    RegisterDialogCreator("CRZTMSShippingOrderExpenseDlg", &CRZTMSShippingOrderExpenseDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderOtherCostListDlg>("CRZTMSShippingOrderOtherCostListDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderDrayageDlg>("CRZTMSShippingOrderDrayageDlg");
    RegisterDialogClass<CRZTMSLineMgSubDlg>("CRZTMSLineMgSubDlg");
    RegisterDialogClass<CRZDistributionQuotationMgSubDlg>("CRZDistributionQuotationMgSubDlg");
    RegisterDialogClass<CRZTMSLoadingAssistantMgPage>("CRZTMSLoadingAssistantMgPage");
    RegisterDialogClass<CRZTMSLoadingAssistantMgSubDlg>("CRZTMSLoadingAssistantMgSubDlg");
    RegisterDialogClass<CRZTMSSupplierInfoDlg>("CRZTMSSupplierInfoDlg");
    RegisterDialogClass<CRZTMSSupplierMgPage>("CRZTMSSupplierMgPage");
    // CRZTMSSupplierMgPage creates this page itself with new, so hosting it there does not depend
    // on this entry.
    RegisterDialogClass<CRZTMSSupplierMgSubDlg>("CRZTMSSupplierMgSubDlg");
}
