/*
 * Ties two dialog class names to their factory functions, so that openers can create these forms
 * by name alone.
 */
#include "Tavo/wms/feepages/FeePageCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/feepages/OrderRFeeDlg.h"
#include "Tavo/wms/feepages/RZWMSUpdateStockSnapshotDlg.h"

void RegisterFeePageCreators()
{
    RegisterDialogCreator("COrderRFeeDlg", &COrderRFeeDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSUpdateStockSnapshotDlg", &CRZWMSUpdateStockSnapshotDlg::MakeForOpener);
}
