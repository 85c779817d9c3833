#include "Tavo/wms/counts/CountCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/counts/RZWMSCountTaskDetailSubDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskMgSubDlg.h"

void RegisterCountCreators()
{
    RegisterDialogClass<CRZWMSCountTaskMgSubDlg>("CRZWMSCountTaskMgSubDlg");
    RegisterDialogClass<CRZWMSCountTaskDetailSubDlg>("CRZWMSCountTaskDetailSubDlg");
    RegisterDialogCreator("CRZWMSCountTaskDlg", &CRZWMSCountTaskDlg::MakeForOpener);
}
