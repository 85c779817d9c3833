/*
 * Registers the moving-task list and detail pages under strings equal to their class names, which
 * openers must match exactly.
 */
#include "Tavo/wms/movetasks/MovingTaskCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/movetasks/RZWMSMovingTaskDetailSubDlg.h"
#include "Tavo/wms/movetasks/RZWMSMovingTaskSubDlg.h"

void RegisterMovingTaskCreators()
{
    RegisterDialogClass<CRZWMSMovingTaskSubDlg>("CRZWMSMovingTaskSubDlg");
    RegisterDialogClass<CRZWMSMovingTaskDetailSubDlg>("CRZWMSMovingTaskDetailSubDlg");
}
