/*
 * Hosts one form in a scrolling view and keeps that view centred. The form is made and sized
 * before the view gets it and is created, and each later layout sets the view's rectangle first,
 * then its bars and the content inside.
 */
#include "Tavo/framework/lists/ScrolledFormPage.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"

#include <algorithm>

// Only a reference to def is kept, so the definition must outlive the page.
CScrolledFormPage::CScrolledFormPage(CWnd* pParentWnd, const ScrolledFormDef& def)
    : CRZManageSubDlg(pParentWnd), m_view(nullptr), m_formDef(def)
{
}

CScrolledFormPage::~CScrolledFormPage() = default;

BOOL CScrolledFormPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_form = m_formDef.make();
    m_form->SetDialogSize(m_formDef.width, m_formDef.height);
    m_view.SetContent(m_form);
    if (m_view.Create(kScrollViewTemplateId, this)) {
        if (m_formDef.shownAtMargins) {
            CRect client;
            GetClientRect(&client);
            MoveWindowOnMonitor(&m_view, m_sideMargin, m_topMargin,
                                std::max(0, client.Width() - 2 * m_sideMargin),
                                std::max(0, client.Height() - m_topMargin - m_bottomMargin), TRUE);
        }
        m_view.ShowWindow(SW_SHOW);
    }
    RecalcLayout();
    return TRUE;
}

void CScrolledFormPage::RecalcLayout()
{
    if (m_view.GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        // For a form 1000 wide in a page of 800, keepsWidth leaves the view at 1000 and starts it
        // at (800 - 1000) / 2 = -100; otherwise it narrows to 800 and starts at 0.
        const int width = m_formDef.keepsWidth ? m_formDef.width : std::min(m_formDef.width, client.Width());
        const int height = std::max(0, client.Height() - m_topMargin - m_bottomMargin);
        m_view.SetWindowPos(nullptr, (client.Width() - width) / 2, m_topMargin, width, height, SWP_NOZORDER);
        m_view.LayoutBars();
        m_view.PlaceContent();
    }
    CRZManageSubDlg::RecalcLayout();
}
