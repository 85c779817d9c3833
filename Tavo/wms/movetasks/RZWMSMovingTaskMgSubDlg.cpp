#include "Tavo/wms/movetasks/RZWMSMovingTaskMgSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/wms/tasks/TaskSheet.h"

CRZWMSMovingTaskMgSubDlg::CRZWMSMovingTaskMgSubDlg() : m_sheet(this)
{
    m_profileSection = "/wms/moving/mg";
}

CRZWMSMovingTaskMgSubDlg::~CRZWMSMovingTaskMgSubDlg()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

std::unique_ptr<CMyDialog> CRZWMSMovingTaskMgSubDlg::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZWMSMovingTaskMgSubDlg>();
}

BOOL CRZWMSMovingTaskMgSubDlg::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    const TaskSheetTab tabs[] = {{"移库任务", "CRZWMSMovingTaskSubDlg"}, {"移库上架", "CRZWMSMovingTaskDetailSubDlg"}};
    CMyDialog* made[2] = {};
    BuildTaskSheet(*this, m_sheet, tabs, 2, made);
    m_tasks = made[0];
    m_details = made[1];
    return TRUE;
}

void CRZWMSMovingTaskMgSubDlg::OnLayout()
{
    PlaceTaskSheet(*this, m_sheet);
}
