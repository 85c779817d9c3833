#pragma once
// The question asked when the user closes the main window: "退出" (1) or "取消" (2).

#include "platform/windows/Dialog.h"

class CQueryExitDlg : public CDialog
{
  public:
    static constexpr UINT IDD = 1299;

    explicit CQueryExitDlg(CWnd* pParent);
    INT_PTR DoModal() override;
};
