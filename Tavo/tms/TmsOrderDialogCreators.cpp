/*
 * Tells the dialog factory how to make the order side dialogs, so that an opener needs only a
 * class name and not the class's header. An entry is made from the class's own MakeForOpener, from
 * the class with open arguments, or from the class as a record editor. Registration has to run
 * before the first opener asks for one of these names.
 */
#include "Tavo/tms/TmsOrderDialogCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/alarms/OrderAlarmInfoDlg.h"
#include "Tavo/tms/alarms/OrderAlarmListDlg.h"
#include "Tavo/tms/changelog/OrderUpdateInfoDlg.h"
#include "Tavo/tms/drilldown/RZTMSDrayageOrderGoodsListDlg.h"
#include "Tavo/tms/drilldown/RZTMSDrayageOrderListDlg.h"
#include "Tavo/tms/drilldown/RZTMSTransferOrderListDlg.h"
#include "Tavo/tms/drilldown/RZTMSTransportOrderListDlg.h"
#include "Tavo/tms/drilldown/RZTMSVerificationListDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderIncomeDlg.h"
#include "Tavo/tms/torders/RZTMSTransportSimpleDlg.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseDlg.h"

void RegisterTmsOrderDialogCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSTOrderIncomeDlg>("CRZTMSTOrderIncomeDlg");
    // Here the class supplies the function that makes it, instead of leaving construction to the
    // registration template.
    RegisterDialogCreator("COrderUpdateInfoDlg", &COrderUpdateInfoDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransportOrderListDlg", &CRZTMSTransportOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDrayageOrderListDlg", &CRZTMSDrayageOrderListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDrayageOrderGoodsListDlg", &CRZTMSDrayageOrderGoodsListDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTransferOrderListDlg", &CRZTMSTransferOrderListDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZTMSTransportSimpleDlg>("CRZTMSTransportSimpleDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSVerificationListDlg>("CRZTMSVerificationListDlg");
    // The one entry here registered as a record editor; the other template entries take open
    // arguments.
    RegisterRecordEditorClass<CRZTMSTransportExpenseDlg>("CRZTMSTransportExpenseDlg");
    RegisterDialogClassWithOpenArgs<COrderAlarmListDlg>("COrderAlarmListDlg");
    // No command opens the alarm settings; an opener reaches them by class name.
    RegisterDialogClassWithOpenArgs<COrderAlarmInfoDlg>("COrderAlarmInfoDlg");
}
