/*
 * Binds each 3PL dialog's class name to a way of building it, so that the dialog factory can
 * create it from that string; four go through the open-args template, the transport dialog through
 * its own MakeForOpener function.
 */
#include "Tavo/tms/threepl/ThreePLCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"
#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"
#include "Tavo/tms/threepl/RZTMSSettlementItemDlg.h"

void RegisterThreePLCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMS3PLSelectSerialDlg>("CRZTMS3PLSelectSerialDlg");
    RegisterDialogClassWithOpenArgs<CRZTMS3PLOrderInputDlg>("CRZTMS3PLOrderInputDlg");
    RegisterDialogCreator("CRZTMS3PLTransportDlg", &CRZTMS3PLTransportDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZTMS3PLOrderDlg>("CRZTMS3PLOrderDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSSettlementItemDlg>("CRZTMSSettlementItemDlg");
}
