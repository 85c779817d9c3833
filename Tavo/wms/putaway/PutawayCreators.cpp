/*
 * Registers the putaway dialog's factory function under the dialog's class name.
 */
#include "Tavo/wms/putaway/PutawayCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/putaway/RZWMSPutawayDlg.h"

void RegisterPutawayCreators()
{
    RegisterDialogCreator("CRZWMSPutawayDlg", &CRZWMSPutawayDlg::MakeForOpener);
}
