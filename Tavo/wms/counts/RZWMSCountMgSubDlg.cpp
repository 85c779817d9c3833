#include "Tavo/wms/counts/RZWMSCountMgSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/wms/tasks/TaskSheet.h"

CRZWMSCountMgSubDlg::CRZWMSCountMgSubDlg() : m_sheet(this)
{
    m_profileSection = "/wms/count/mg";
}

CRZWMSCountMgSubDlg::~CRZWMSCountMgSubDlg()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

std::unique_ptr<CMyDialog> CRZWMSCountMgSubDlg::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZWMSCountMgSubDlg>();
}

BOOL CRZWMSCountMgSubDlg::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    const TaskSheetTab tabs[] = {{"盘点任务", "CRZWMSCountTaskMgSubDlg"}, {"盘点明细", "CRZWMSCountTaskDetailSubDlg"}};
    CMyDialog* made[2] = {};
    BuildTaskSheet(*this, m_sheet, tabs, 2, made);
    m_tasks = made[0];
    m_details = made[1];
    return TRUE;
}

void CRZWMSCountMgSubDlg::OnLayout()
{
    PlaceTaskSheet(*this, m_sheet);
}
