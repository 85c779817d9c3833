#pragma once
// The About box of the main window's system menu: the program icon, the version line and OK.

#include "platform/windows/Dialog.h"

class CAboutDlg : public CDialog
{
  public:
    static constexpr UINT IDD = 100;

    explicit CAboutDlg(CWnd* pParent);
    INT_PTR DoModal() override;
};
