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
    RegisterDialogClassWithOpenArgs<CRZTMS3PLSelectSerialDlg>("CRZTMS3PLSelectSerialDlg");
    CRZTMS3PLOrderMgSubDlg::Register();
    RegisterDialogClass<CRZTMSSettlementItemMgSubDlg>("CRZTMSSettlementItemMgSubDlg");
    CRZTMS3PLTransportOrderMgSubDlg::Register();
    RegisterDialogClassWithOpenArgs<CRZTMS3PLOrderInputDlg>("CRZTMS3PLOrderInputDlg");
    RegisterDialogCreator("CRZTMS3PLTransportDlg", &CRZTMS3PLTransportDlg::MakeForOpener);
    RegisterDialogClass<CRZTMS3PLOrderDaySummaryMgSubDlg>("CRZTMS3PLOrderDaySummaryMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMS3PLOrderDlg>("CRZTMS3PLOrderDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSSettlementItemDlg>("CRZTMSSettlementItemDlg");
}
