#include "Tavo/tms/periphery/PeripheryCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/periphery/OrderAlarmInfoDlg.h"
#include "Tavo/tms/periphery/OrderAlarmListDlg.h"
#include "Tavo/tms/periphery/OrderUpdateInfoDlg.h"
#include "Tavo/tms/periphery/RZTMSDrayageOrderGoodsListDlg.h"
#include "Tavo/tms/periphery/RZTMSDrayageOrderListDlg.h"
#include "Tavo/tms/periphery/RZTMSTOrderIncomeDlg.h"
#include "Tavo/tms/periphery/RZTMSTOrderReceiptMgSubDlg.h"
#include "Tavo/tms/periphery/RZTMSTOrderSummarySubDlg.h"
#include "Tavo/tms/periphery/RZTMSTransferOrderListDlg.h"
#include "Tavo/tms/periphery/RZTMSTransportOrderListDlg.h"
#include "Tavo/tms/periphery/RZTMSTransportExpenseDlg.h"
#include "Tavo/tms/periphery/RZTMSTransportSimpleDlg.h"
#include "Tavo/tms/periphery/RZTMSVerificationListDlg.h"
#include "Tavo/tms/periphery/RZTrackingListMgSubDlg.h"
#include "Tavo/tms/periphery/RZTrackingRecordMgSubDlg.h"

void RegisterPeripheryCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderReceiptMgSubDlg>("CRZTMSTOrderReceiptMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderSummarySubDlg>("CRZTMSTOrderSummarySubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderIncomeDlg>("CRZTMSTOrderIncomeDlg");
    RegisterDialogClassWithOpenArgs<CRZTrackingListMgSubDlg>("CRZTrackingListMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTrackingRecordMgSubDlg>("CRZTrackingRecordMgSubDlg");
    RegisterDialogCreator("COrderUpdateInfoDlg", &COrderUpdateInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportOrderListDlg", &CRZTMSTransportOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDrayageOrderListDlg", &CRZTMSDrayageOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDrayageOrderGoodsListDlg", &CRZTMSDrayageOrderGoodsListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransferOrderListDlg", &CRZTMSTransferOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportSimpleDlg", &CRZTMSTransportSimpleDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSVerificationListDlg", &CRZTMSVerificationListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportExpenseDlg", &CRZTMSTransportExpenseDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<COrderAlarmListDlg>("COrderAlarmListDlg");
    // No command opens the alarm settings; an opener reaches them by class name.
    RegisterDialogClassWithOpenArgs<COrderAlarmInfoDlg>("COrderAlarmInfoDlg");
}
