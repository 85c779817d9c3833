#pragma once
// A download that shows its progress: the dialog is also the transfer agent, and whoever drives
// it posts WM_USER+1 with the amount done so far.

#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/controls/ProgressCtrl.h"
#include "src/http/HTTPUA.h"

class CDownloadProgressDlg : public CMyDialog, public CHTTPUA
{
  public:
    enum { IDD = 328 };
    static constexpr UINT kProgressId = 1055;
    static constexpr UINT WM_DOWNLOAD_PROGRESS = WM_USER + 1;

    explicit CDownloadProgressDlg(CWnd* pParentWnd);
    ~CDownloadProgressDlg() override;

    BOOL OnInitDialog() override;

    CProgressCtrl m_progress;
    int m_total = 0;    // upper end of the bar, in the unit of the reports
    int m_position = 0; // the last report

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // WM_USER+1: lParam is the progress; the range is set by the first report after a 0.
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
