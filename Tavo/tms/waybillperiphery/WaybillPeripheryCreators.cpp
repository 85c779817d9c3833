#include "Tavo/tms/waybillperiphery/WaybillPeripheryCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/waybillperiphery/RZTMSExceptionDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSExceptionMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderChangeListDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderExpenseDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderListDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderOtherCostListDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderSummarySubDlg.h"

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
}
