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
    RegisterDialogCreator("CRZTMSTOrderReceiptMgSubDlg", &CRZTMSTOrderReceiptMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTOrderSummarySubDlg", &CRZTMSTOrderSummarySubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTOrderIncomeDlg", &CRZTMSTOrderIncomeDlg::MakeForOpener);
    RegisterDialogCreator("CRZTrackingListMgSubDlg", &CRZTrackingListMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTrackingRecordMgSubDlg", &CRZTrackingRecordMgSubDlg::MakeForOpener);
    RegisterDialogCreator("COrderUpdateInfoDlg", &COrderUpdateInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportOrderListDlg", &CRZTMSTransportOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDrayageOrderListDlg", &CRZTMSDrayageOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDrayageOrderGoodsListDlg", &CRZTMSDrayageOrderGoodsListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransferOrderListDlg", &CRZTMSTransferOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportSimpleDlg", &CRZTMSTransportSimpleDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSVerificationListDlg", &CRZTMSVerificationListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportExpenseDlg", &CRZTMSTransportExpenseDlg::MakeForOpener);
    RegisterDialogCreator("COrderAlarmListDlg", &COrderAlarmListDlg::MakeForOpener);
    // No command opens the alarm settings; an opener reaches them by class name.
    RegisterDialogCreator("COrderAlarmInfoDlg", &COrderAlarmInfoDlg::MakeForOpener);
}
