/*
 * Ties the dialog's name to MakeForOpener, which builds one per opening.
 */
#include "Tavo/wms/feeshare/FeeShareCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/feeshare/SetFeeSharedTypeDlg.h"

void RegisterFeeShareCreators()
{
    RegisterDialogCreator("CSetFeeSharedTypeDlg", &CSetFeeSharedTypeDlg::MakeForOpener);
}
