/*
 * Builds a captioned window around a scroll host and puts the tracking page inside it when the
 * dialog initialises; the destructor takes the host's window down again.
 */
#include "Tavo/tms/services/RZTMSCargoTrackingDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/tms/services/RZTMSCargoTrackingInfoSubDlg.h"

namespace
{

constexpr int kCargoWindowMargin = 4;

} // namespace

CRZTMSCargoTrackingDlg::CRZTMSCargoTrackingDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "查货";
    m_captionButtonFlags = 0x1 | 0x2;
    m_buttonMargin[0] = kCargoWindowMargin;
    m_buttonMargin[1] = kCargoWindowMargin;
    m_buttonMargin[2] = kCargoWindowMargin;
    m_tableName.Empty();
}

CRZTMSCargoTrackingDlg::~CRZTMSCargoTrackingDlg()
{
    // The window is destroyed while the CScrollViewDlg object still exists; the unique_ptr member
    // releases that object only after this body has run.
    if (m_scrollHost != nullptr && m_scrollHost->GetSafeHwnd() != nullptr)
        m_scrollHost->DestroyWindow();
}

BOOL CRZTMSCargoTrackingDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    const auto [width, height] = RequestedSizeOr(*this, 1024, 900);
    const int m = kCargoWindowMargin;
    m_scrollHost = std::make_unique<CScrollViewDlg>(this);
    // At the default 1024 by 900 and margin 4, host and page are both 1016 wide. The host loses
    // the caption height as well, while the page starts with the full 900, so it is taller than
    // its viewport.
    m_scrollHost->SetDialogSize(width - 2 * m, height - m - m_captionHeight - m);
    m_scrollHost->m_hasFrame = 1;
    m_page = new CRZTMSCargoTrackingInfoSubDlg(nullptr);
    m_page->SetDialogSize(width - 2 * m, height);
    m_scrollHost->SetContent(m_page);
    if (m_scrollHost->Create(kScrollViewTemplateId, this)) {
        m_scrollHost->ShowWindow(SW_SHOW);
        m_scrollHost->MoveWindow(m, m + m_captionHeight, width - 2 * m, height - 2 * m - m_captionHeight);
        m_scrollHost->SetFocus();
    }
    RecalcLayout();
    // Its own task-bar button, as a window of its own beside the main window.
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    return TRUE;
}
