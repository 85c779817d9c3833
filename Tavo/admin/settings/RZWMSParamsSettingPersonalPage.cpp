#include "Tavo/admin/settings/RZWMSParamsSettingPersonalPage.h"

#include "Tavo/admin/settings/MyInfoSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"

#include <algorithm>

CRZWMSParamsSettingPersonalPage::CRZWMSParamsSettingPersonalPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
}

CRZWMSParamsSettingPersonalPage::~CRZWMSParamsSettingPersonalPage()
{
    if (m_subPage != nullptr && m_subPage->GetSafeHwnd() != nullptr)
        m_subPage->DestroyWindow();
}

BOOL CRZWMSParamsSettingPersonalPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_subPage = std::make_unique<CMyInfoSubDlg>(nullptr);
    m_subPage->SetDialogSize(kSubPageWidth, 700);
    if (m_subPage->Create(kChildPageTemplateId, this)) {
        CRect client;
        GetClientRect(&client);
        m_subPage->MoveWindow(m_sideMargin, m_topMargin, std::max(0, client.Width() - 2 * m_sideMargin),
                              std::max(0, client.Height() - m_topMargin - 2 * m_bottomMargin), TRUE);
        m_subPage->ShowWindow(SW_SHOW);
    }
    RecalcLayout();
    return TRUE;
}

void CRZWMSParamsSettingPersonalPage::RecalcLayout()
{
    if (m_subPage != nullptr && m_subPage->GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        // A page narrower than the column still starts inside it: nothing reaches left of 0,
        // and the column is never wider than the page.
        const int width = std::min(kSubPageWidth, client.Width());
        const int left = std::max(0, (client.Width() - kSubPageWidth) / 2);
        m_subPage->MoveWindow(left, m_topMargin, width,
                              std::max(0, client.Height() - 2 * m_bottomMargin - m_topMargin), TRUE);
    }
    CRZManageSubDlg::RecalcLayout();
}
