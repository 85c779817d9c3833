/*
 * Registers the front warehouse editor's creator under the class name openers pass.
 */
#include "Tavo/wms/front/FrontCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/front/RZWMSFrontDlg.h"

void RegisterFrontCreators()
{
    RegisterDialogCreator("CRZWMSFrontDlg", &CRZWMSFrontDlg::MakeForOpener);
}
