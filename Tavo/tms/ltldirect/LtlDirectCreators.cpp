/*
 * Ties the dispatch note's class name to its creator, so openers need only the name.
 */
#include "Tavo/tms/ltldirect/LtlDirectCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/ltldirect/RZTMSTransportOrderLTLDirectDlg.h"

void RegisterLtlDirectCreators()
{
    RegisterDialogCreator("CRZTMSTransportOrderLTLDirectDlg",
                          &CRZTMSTransportOrderLTLDirectDlg::MakeForOpener);
}
