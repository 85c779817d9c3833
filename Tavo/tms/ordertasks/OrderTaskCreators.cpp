#include "Tavo/tms/ordertasks/OrderTaskCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/ordertasks/RZTMSTOrderTaskMgSubDlg.h"

void RegisterOrderTaskCreators()
{
    // 发包记录 of the tab area.
    CRZTMSTOrderTaskMgSubDlg::Register();
}
