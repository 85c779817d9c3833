#pragma once
// Asks for a signed offset in millimetres (up and left negative, down and right positive).

#include "platform/windows/Dialog.h"

class CInputNumberDlg : public CDialog
{
  public:
    enum { IDD = 388 };
    static constexpr UINT kValueId = 1010;

    explicit CInputNumberDlg(CWnd* pParent = nullptr);

    int m_value = 0; // millimetres

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
