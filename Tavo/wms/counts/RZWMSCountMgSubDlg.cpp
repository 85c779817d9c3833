#include "Tavo/wms/counts/RZWMSCountMgSubDlg.h"

namespace
{

constexpr TaskSheetDef kCountSheet{"/wms/count/mg",
                                   {TaskSheetTab("盘点任务", "CRZWMSCountTaskMgSubDlg"),
                                    TaskSheetTab("盘点明细", "CRZWMSCountTaskDetailSubDlg")}};

} // namespace

CRZWMSCountMgSubDlg::CRZWMSCountMgSubDlg(CWnd* pParentWnd) : CWmsTaskSheetPage(pParentWnd, kCountSheet)
{
}
