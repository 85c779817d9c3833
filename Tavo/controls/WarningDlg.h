#pragma once
// The one warning box for errors and notices: a framed box titled with the program's name, dark
// text on the window face and a "确定" button. While one is open, further warnings wait their turn instead of
// being dropped.

#include <deque>

#include "Tavo/controls/MyButton.h"
#include "platform/windows/Dialog.h"

class CWarningDlg : public CDialog
{
  public:
    static constexpr UINT IDD = 342;

    explicit CWarningDlg(CWnd* pParent);
    BOOL OnInitDialog() override;

    CString m_text;

  protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

  private:
    CMyButton m_ok;
};

// Shows the warning modally and returns 1 for "确定"; while a warning box is open it brings
// that box forward and returns -1 at once, and the text is shown when the open box closes.
int ShowWarningDlg(const char* text, CWnd* parent);
// Ends an open warning box with IDOK.
void EndWarningBox();
// The warnings waiting behind the open box.
[[nodiscard]] const std::deque<CString>& PendingWarnings();
