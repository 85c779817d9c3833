#include "Tavo/core/update/UpgradeSubDlg.h"

#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterUpgradeTemplate()
{
    if (FindDialogTemplate(CUpgradeSubDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CUpgradeSubDlg::IDD;
    t.style = WS_CHILD;
    t.cx = 200;
    t.cy = 50;
    t.fontFace = "微软雅黑";
    t.pointSize = 9;
    t.items = {{"STATIC", "正在更新，请稍后...", CUpgradeSubDlg::kTextId, SS_LEFT, 0, 10, 8, 180, 10},
               {"msctls_progress32", "", CUpgradeSubDlg::kProgressId, 0x1, 0, 10, 24, 180, 12}};
    RegisterDialogTemplate(t);
}

} // namespace

CUpgradeSubDlg::CUpgradeSubDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    RegisterUpgradeTemplate();
}

BOOL CUpgradeSubDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_progress.SubclassDlgItem(kProgressId, this);
    m_progress.SetRange(0, 100);
    return TRUE;
}
