#include "Tavo/wms/counts/RZWMSCountMgSubDlg.h"

namespace
{

const TaskSheetDef kCountSheet{
    "/wms/count/mg", {"盘点任务", "CRZWMSCountTaskMgSubDlg"}, {"盘点明细", "CRZWMSCountTaskDetailSubDlg"}};

} // namespace

CRZWMSCountMgSubDlg::CRZWMSCountMgSubDlg(CWnd* pParentWnd) : CWmsTaskSheetPage(pParentWnd, kCountSheet) {}
