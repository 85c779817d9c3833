#pragma once
// CSynchroDataSubDlg: a small progress window for uploading data to the service, opened by
// nothing yet. Neither Enter nor Esc closes it, and its client area lets the mouse through to
// the window below; its owner moves the bar and destroys it.

#include "platform/controls/ProgressCtrl.h"
#include "platform/controls/Static.h"
#include "platform/windows/Dialog.h"

class CSynchroDataSubDlg : public CDialog
{
  public:
    enum { IDD = 819 };
    static constexpr UINT kTitleId = 1054;
    static constexpr UINT kProgressId = 1055;
    static constexpr UINT kCountId = 1001;
    static constexpr UINT kLogId = 1002;
    static constexpr UINT WM_SET_PROGRESS_POS = WM_USER + 1;

    explicit CSynchroDataSubDlg(CWnd* pParentWnd = nullptr);

    void OnOK() override {}
    void OnCancel() override {}
    void SetProgressPos(int position);
    // The range 0..count, the count taken as a 16-bit value.
    void SetProgressRange(int count);

    CProgressCtrl m_progress;
    CStatic m_title;
    CStatic m_count;
    COLORREF m_backgroundColor;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnNcHitTest(CPoint point);
    LRESULT OnSetProgressPos(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
