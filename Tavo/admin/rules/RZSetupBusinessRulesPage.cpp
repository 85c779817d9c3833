#include "Tavo/admin/rules/RZSetupBusinessRulesPage.h"

#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"

#include <algorithm>

CRZSetupBusinessRulesPage::CRZSetupBusinessRulesPage(CWnd* pParentWnd)
    : CRZManageSubDlg(pParentWnd), m_view(nullptr)
{
}

CRZSetupBusinessRulesPage::~CRZSetupBusinessRulesPage() = default;

BOOL CRZSetupBusinessRulesPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_form = new CRZSetupBusinessRulesSubDlg(nullptr);
    m_form->SetDialogSize(kHostedWidth, 800);
    m_view.SetContent(m_form);
    if (m_view.Create(kScrollViewTemplateId, this)) {
        CRect client;
        GetClientRect(&client);
        MoveWindowOnMonitor(&m_view, m_sideMargin, m_topMargin,
                            std::max(0, client.Width() - 2 * m_sideMargin),
                            std::max(0, client.Height() - m_topMargin - m_bottomMargin), TRUE);
        m_view.ShowWindow(SW_SHOW);
    }
    RecalcLayout();
    return TRUE;
}

void CRZSetupBusinessRulesPage::RecalcLayout()
{
    if (m_view.GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        // The host keeps the form's width; in a narrower page it reaches past both edges alike.
        const int height = std::max(0, client.Height() - m_topMargin - m_bottomMargin);
        m_view.SetWindowPos(nullptr, (client.Width() - kHostedWidth) / 2, m_topMargin, kHostedWidth, height,
                            SWP_NOZORDER);
        m_view.LayoutBars();
        m_view.PlaceContent();
    }
    CRZManageSubDlg::RecalcLayout();
}
