#pragma once
// CScreenCoverDlg: the away screen. It covers the desktop with a fractal picture and ends only
// when the password of the current login is typed into its prompt; Enter, Esc and closing do
// nothing.

#include "platform/windows/Dialog.h"

inline constexpr UINT kScreenCoverTemplate = 463;

class CScreenCoverDlg : public CDialog
{
  public:
    explicit CScreenCoverDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // Asks for the password once; ends the cover when it is the login's.
    void RunUnlockPrompt();

  protected:
    void OnPaint();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnClose();

    DECLARE_MESSAGE_MAP()
};
