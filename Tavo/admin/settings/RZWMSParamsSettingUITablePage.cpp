#include "Tavo/admin/settings/RZWMSParamsSettingUITablePage.h"

#include "Tavo/admin/layout/RZUITableMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"

CRZWMSParamsSettingUITablePage::CRZWMSParamsSettingUITablePage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
}

CRZWMSParamsSettingUITablePage::~CRZWMSParamsSettingUITablePage()
{
    if (m_subPage != nullptr && m_subPage->GetSafeHwnd() != nullptr)
        m_subPage->DestroyWindow();
}

BOOL CRZWMSParamsSettingUITablePage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_subPage = std::make_unique<CRZUITableMgSubDlg>(this);
    if (m_subPage->Create(kChildPageTemplateId, this))
        m_subPage->ShowWindow(SW_SHOW);
    OnLayout();
    return TRUE;
}

void CRZWMSParamsSettingUITablePage::OnLayout()
{
    CRZManageSubDlg::OnLayout();
    if (m_subPage == nullptr || m_subPage->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // A narrow page shows the whole width from the left edge; a wide one a centred column.
    if (client.Width() >= kSubPageWidth)
        m_subPage->MoveWindow((client.Width() - kSubPageWidth) / 2, 0, kSubPageWidth, client.Height(), TRUE);
    else
        m_subPage->MoveWindow(0, 0, client.Width(), client.Height(), TRUE);
}
