/*
 * Registers the two stock move dialogs by class name, so the dialog factory can build either
 * through its MakeForOpener.
 */
#include "Tavo/wms/moves/MoveCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/moves/RZWMSBatchMovingDlg.h"
#include "Tavo/wms/moves/RZWMSMovingDlg.h"

void RegisterMoveCreators()
{
    RegisterDialogCreator("CRZWMSMovingDlg", &CRZWMSMovingDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSBatchMovingDlg", &CRZWMSBatchMovingDlg::MakeForOpener);
}
