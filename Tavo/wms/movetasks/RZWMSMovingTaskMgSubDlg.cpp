#include "Tavo/wms/movetasks/RZWMSMovingTaskMgSubDlg.h"

namespace
{

const TaskSheetDef kMovingSheet{
    "/wms/moving/mg", {"移库任务", "CRZWMSMovingTaskSubDlg"}, {"移库上架", "CRZWMSMovingTaskDetailSubDlg"}};

} // namespace

CRZWMSMovingTaskMgSubDlg::CRZWMSMovingTaskMgSubDlg(CWnd* pParentWnd) : CWmsTaskSheetPage(pParentWnd, kMovingSheet) {}
