#include "Tavo/core/AboutDlg.h"

#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterAboutTemplate()
{
    if (FindDialogTemplate(CAboutDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CAboutDlg::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 170;
    t.cy = 62;
    t.caption = "关于 Tavo";
    t.fontFace = "微软雅黑";
    t.pointSize = 9;
    t.items = {{"STATIC", "", 0xFFFF, SS_ICON, 0, 14, 14, 21, 20},
               {"STATIC", "Tavo 1.0 版", 0xFFFF, SS_LEFT | SS_NOPREFIX, 0, 42, 14, 114, 8},
               {"BUTTON", "确定", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0, 113, 41, 50, 14}};
    RegisterDialogTemplate(t);
}

} // namespace

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

INT_PTR CAboutDlg::DoModal()
{
    RegisterAboutTemplate();
    return CDialog::DoModal();
}
