#include "Tavo/wms/counts/CountCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/counts/RZWMSCountMgSubDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskDetailSubDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskMgSubDlg.h"

void RegisterCountCreators()
{
    RegisterDialogCreator("CRZWMSCountMgSubDlg", &CRZWMSCountMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSCountTaskMgSubDlg", &CRZWMSCountTaskMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSCountTaskDetailSubDlg", &CRZWMSCountTaskDetailSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZWMSCountTaskDlg", &CRZWMSCountTaskDlg::MakeForOpener);
}
