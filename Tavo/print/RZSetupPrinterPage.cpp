#include "Tavo/print/RZSetupPrinterPage.h"

#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "Tavo/print/RZSetupPrinterSubDlg.h"

#include <algorithm>

CRZSetupPrinterPage::CRZSetupPrinterPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd), m_view(nullptr)
{
}

CRZSetupPrinterPage::~CRZSetupPrinterPage() = default;

BOOL CRZSetupPrinterPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    RegisterChildPageTemplate();
    m_form = new CRZSetupPrinterSubDlg(nullptr);
    m_form->SetDialogSize(kContentWidth, 800);
    m_view.SetContent(m_form);
    if (m_view.Create(kScrollViewTemplateId, this))
        m_view.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

void CRZSetupPrinterPage::RecalcLayout()
{
    if (m_view.GetSafeHwnd() != nullptr) {
        CRect client;
        GetClientRect(&client);
        const int width = std::min(kContentWidth, client.Width());
        const int height = std::max(0, client.Height() - m_topMargin - m_bottomMargin);
        m_view.SetWindowPos(nullptr, (client.Width() - width) / 2, m_topMargin, width, height, SWP_NOZORDER);
        m_view.LayoutBars();
        m_view.PlaceContent();
    }
    CRZManageSubDlg::RecalcLayout();
}
