/*
 * Registers the unpack dialog's factory under its class name, for opening by string.
 */
#include "Tavo/wms/unpack/UnpackCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/unpack/RZWMSUnpackDlg.h"

void RegisterUnpackCreators()
{
    RegisterDialogCreator("CRZWMSUnpackDlg", &CRZWMSUnpackDlg::MakeForOpener);
}
