#pragma once
// CRZTMSCargoTrackingDlg: "查货", the cargo tracking window the tool bar opens: a caption band
// with close and minimise, and below it a scrolling host that owns the tracking page.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CScrollViewDlg;
class CRZTMSCargoTrackingInfoSubDlg;

class CRZTMSCargoTrackingDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSCargoTrackingDlg(CWnd* pParentWnd);
    ~CRZTMSCargoTrackingDlg() override;

    BOOL OnInitDialog() override;

    // The page inside the host; null before the window exists.
    [[nodiscard]] CRZTMSCargoTrackingInfoSubDlg* GetPage() const { return m_page; }
    [[nodiscard]] CScrollViewDlg* GetScrollHost() const { return m_scrollHost.get(); }

  private:
    std::unique_ptr<CScrollViewDlg> m_scrollHost;
    // Owned by the host, which deletes it with itself.
    CRZTMSCargoTrackingInfoSubDlg* m_page = nullptr;
};
