/*
 * Enters the waybill, loading, exception and supplier dialogs in the dialog factory under their
 * class names. Once this has run, code elsewhere can open them by name without including their
 * headers. The entries differ in how the dialog is made: by the class's MakeForOpener, with open
 * arguments, or by plain class registration.
 */
#include "Tavo/tms/WaybillPageCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"
#include "Tavo/tms/loading/RZTMSLoadingAssistantMgSubDlg.h"
#include "Tavo/tms/suppliers/RZTMSSupplierInfoDlg.h"
#include "Tavo/tms/suppliers/RZTMSSupplierMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderChangeListDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderExpenseDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderListDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderOtherCostListDlg.h"

void RegisterWaybillPageCreators()
{
    RegisterDialogCreator("CRZTMSShippingOrderListDlg", &CRZTMSShippingOrderListDlg::MakeForOpener);
    // The template argument picks the class and the string the name it answers to. The compiler
    // does not compare them, so renaming a class means changing its string and its openers'
    // strings as well.
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderGoodsInfoDlg>("CRZTMSShippingOrderGoodsInfoDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSExceptionDlg>("CRZTMSExceptionDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderChangeListDlg>("CRZTMSShippingOrderChangeListDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderExpenseDlg>("CRZTMSShippingOrderExpenseDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderOtherCostListDlg>(
        "CRZTMSShippingOrderOtherCostListDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSShippingOrderDrayageDlg>("CRZTMSShippingOrderDrayageDlg");
    // From here on the classes are registered without the open-arguments form used above.
    RegisterDialogClass<CRZTMSLoadingAssistantMgSubDlg>("CRZTMSLoadingAssistantMgSubDlg");
    RegisterDialogClass<CRZTMSSupplierInfoDlg>("CRZTMSSupplierInfoDlg");
    RegisterDialogClass<CRZTMSSupplierMgSubDlg>("CRZTMSSupplierMgSubDlg");
}
