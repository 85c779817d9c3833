#include "Tavo/tms/threepl/ThreePLCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderDaySummaryMgSubDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderMgSubDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLTransportOrderMgSubDlg.h"
#include "Tavo/tms/threepl/RZTMSSettlementItemDlg.h"
#include "Tavo/tms/threepl/RZTMSSettlementItemMgSubDlg.h"

void RegisterThreePLCreators()
{
    RegisterDialogCreator("CRZTMS3PLSelectSerialDlg", &CRZTMS3PLSelectSerialDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMS3PLOrderMgSubDlg", &CRZTMS3PLOrderMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSSettlementItemMgSubDlg", &CRZTMSSettlementItemMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMS3PLTransportOrderMgSubDlg", &CRZTMS3PLTransportOrderMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMS3PLOrderInputDlg", &CRZTMS3PLOrderInputDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMS3PLTransportDlg", &CRZTMS3PLTransportDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMS3PLOrderDaySummaryMgSubDlg", &CRZTMS3PLOrderDaySummaryMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMS3PLOrderDlg", &CRZTMS3PLOrderDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSSettlementItemDlg", &CRZTMSSettlementItemDlg::MakeForOpener);
}
