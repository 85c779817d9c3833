#include "Tavo/tms/orders/RZTMSOrderMainInfoDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/orders/RZTMSOrderMainInfoSubDlg.h"

namespace
{

constexpr int kViewMargin = 4;

} // namespace

CRZTMSOrderMainInfoDlg::CRZTMSOrderMainInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetCaptionText("订单信息");
    m_buttonMargin[0] = kViewMargin;
    m_buttonMargin[1] = kViewMargin;
    m_buttonMargin[2] = kViewMargin;
    m_buttonMargin[3] = 0;
}

CRZTMSOrderMainInfoDlg::~CRZTMSOrderMainInfoDlg()
{
    if (m_scrollHost != nullptr && m_scrollHost->GetSafeHwnd() != nullptr)
        m_scrollHost->DestroyWindow();
}

BOOL CRZTMSOrderMainInfoDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    const auto [width, dialogHeight] = RequestedSizeOr(*this, 1024, 800);
    const int m = kViewMargin;
    m_scrollHost = std::make_unique<CScrollViewDlg>(this);
    m_scrollHost->SetDialogSize(width - 2 * m, dialogHeight - m - m_captionHeight - m);
    m_page = new CRZTMSOrderMainInfoSubDlg(nullptr);
    m_page->SetRecordId(m_record.GetValue("id").str().c_str());
    m_page->SetDialogSize(width - 2 * m, dialogHeight);
    m_scrollHost->SetContent(m_page);
    if (m_scrollHost->Create(kScrollViewTemplateId, this)) {
        m_scrollHost->ShowWindow(SW_SHOW);
        m_scrollHost->MoveWindow(m, m + m_captionHeight, width - 2 * m,
                                 dialogHeight - m - m_captionHeight - m);
        // The page knows its height once laid out: the view scrolls that far.
        if (m_page->PageHeight() > 0) {
            m_page->SetDialogSize(width - 2 * m, m_page->PageHeight());
            m_scrollHost->SendMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
        }
        m_scrollHost->SetFocus();
    }
    RecalcLayout();
    UpdateCaption();
    return TRUE;
}
