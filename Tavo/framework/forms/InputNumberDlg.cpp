/*
 * Builds the offset dialog's template in code, registers it under the dialog's id when an object
 * is constructed, and moves the number between the edit and m_value.
 */
#include "Tavo/framework/forms/InputNumberDlg.h"

#include "platform/windows/DataExchange.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterInputNumberTemplate()
{
    // The constructor calls this for each object, so a template already known under this id is
    // left alone.
    if (FindDialogTemplate(CInputNumberDlg::IDD) != nullptr)
        return;
    constexpr UINT kStatic = static_cast<UINT>(-1);
    DialogTemplate t;
    t.id = CInputNumberDlg::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 187;
    t.cy = 96;
    t.caption = "输入";
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    t.items = {
        {"BUTTON", "确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 130, 7, 50, 14},
        {"BUTTON", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0, 130, 24, 50, 14},
        {"STATIC", "偏移量:", kStatic, SS_LEFT, 0, 13, 23, 27, 8},
        {"EDIT", "", CInputNumberDlg::kValueId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 42, 20, 40, 14},
        {"STATIC", "毫米", kStatic, SS_LEFT, 0, 86, 23, 17, 8},
        {"STATIC", "向上、向左为负值\n向下、向右为正值", kStatic, SS_LEFT, 0, 29, 47, 75, 28}};
    RegisterDialogTemplate(t);
}

} // namespace

CInputNumberDlg::CInputNumberDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    RegisterInputNumberTemplate();
}

void CInputNumberDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Works both ways: m_value fills the edit when the dialog opens and is read back from it when
    // the exchange saves.
    DDX_Text(pDX, kValueId, m_value);
}
