#include "Tavo/wms/movetasks/RZWMSMovingTaskMgSubDlg.h"

namespace
{

constexpr TaskSheetDef kMovingSheet{"/wms/moving/mg",
                                    {TaskSheetTab("移库任务", "CRZWMSMovingTaskSubDlg"),
                                     TaskSheetTab("移库上架", "CRZWMSMovingTaskDetailSubDlg")}};

} // namespace

CRZWMSMovingTaskMgSubDlg::CRZWMSMovingTaskMgSubDlg(CWnd* pParentWnd)
    : CWmsTaskSheetPage(pParentWnd, kMovingSheet)
{
}
