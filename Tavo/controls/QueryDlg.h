#pragma once
// The Yes/No question box behind every confirmation: a framed box titled with the program's
// name, dark text on the window face, buttons "是" (result 1) and "否" (result 2, also Esc and
// the close box).

#include "Tavo/controls/MyButton.h"
#include "platform/windows/Dialog.h"

class CQueryDlg : public CDialog
{
  public:
    static constexpr UINT IDD = 3000;

    explicit CQueryDlg(CWnd* pParent);
    BOOL OnInitDialog() override;

    CString m_text;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnYes();
    void OnNo();
    DECLARE_MESSAGE_MAP()

  private:
    void Layout(int width, int height);

    CMyButton m_yes;
    CMyButton m_no;
};

// Asks the question modally; 1 when the user chose "是", 2 for "否" or Esc.
int ShowQueryDlg(const char* text, CWnd* parent);
