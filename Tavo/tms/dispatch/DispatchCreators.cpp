/*
 * Binds two dialog class names to their MakeForOpener functions, so the factory can build either
 * editor by name.
 */
#include "Tavo/tms/dispatch/DispatchCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/dispatch/RZTMSTOrderTaskDlg.h"
#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

void RegisterDispatchCreators()
{
    RegisterDialogCreator("CRZTMSTransportDlg", &CRZTMSTransportDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSTOrderTaskDlg", &CRZTMSTOrderTaskDlg::MakeForOpener);
}
