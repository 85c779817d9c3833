#include "Tavo/tms/waybills/RZTMSOfflineShippingOrderMgPage.h"

#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"

CRZTMSOfflineShippingOrderMgPage::CRZTMSOfflineShippingOrderMgPage() : m_listPage(this)
{
}

CRZTMSOfflineShippingOrderMgPage::~CRZTMSOfflineShippingOrderMgPage()
{
    if (m_listPage.GetSafeHwnd() != nullptr)
        m_listPage.DestroyWindow();
}

std::unique_ptr<CMyDialog> CRZTMSOfflineShippingOrderMgPage::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSOfflineShippingOrderMgPage>();
    ApplyDialogOpenArgs(*page, args);
    return page;
}

BOOL CRZTMSOfflineShippingOrderMgPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    if (m_listPage.Create(kChildPageTemplateId, this))
        m_listPage.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

void CRZTMSOfflineShippingOrderMgPage::OnLayout()
{
    if (m_listPage.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_listPage.MoveWindow(m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                          client.Height() - m_topMargin - m_bottomMargin, TRUE);
}
