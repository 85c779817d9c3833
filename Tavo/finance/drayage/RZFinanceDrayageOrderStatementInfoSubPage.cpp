/*
 * Embeds the statement's info dialog as a child window that fills a sheet tab. Initialisation
 * copies the edit mode, the record ids, the frame and its owner page into the dialog first and
 * creates its window afterwards, so creation already finds them set.
 */
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubPage.h"

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/framework/forms/RZSheet.h"

CRZFinanceDrayageOrderStatementInfoSubPage::CRZFinanceDrayageOrderStatementInfoSubPage(CWnd* pParentWnd)
    : CRZSubSheetPage(pParentWnd), m_info(this)
{
    m_buttonMargin[1] = 0;
}

BOOL CRZFinanceDrayageOrderStatementInfoSubPage::OnInitDialog()
{
    CRZSubSheetPage::OnInitDialog();
    m_info.m_editNew = m_editNew;
    m_info.m_record.SetValue("id", m_record.GetValue("id"));
    // An empty department is not copied, so whatever the dialog's record holds stays.
    if (!m_record.GetValue("department_id").IsEmpty())
        m_info.m_record.SetValue("department_id", m_record.GetValue("department_id"));
    m_info.SetShell(m_shell);
    if (m_shell != nullptr)
        m_info.m_ownerPage = m_shell->m_ownerPage;
    CRect client;
    GetClientRect(&client);
    m_info.SetDialogSize(client.Width(), client.Height());
    if (m_info.Create(CRZSheet::kTemplate, this))
        m_info.ShowWindow(SW_SHOW);
    m_backgroundColor = m_info.m_backgroundColor;
    RecalcLayout();
    return TRUE;
}

void CRZFinanceDrayageOrderStatementInfoSubPage::RecalcLayout()
{
    CRZSubSheetPage::RecalcLayout();
    // Until Create has made the child window there is nothing to move; the explicit call at the
    // end of OnInitDialog does the first fit.
    if (GetSafeHwnd() == nullptr || m_info.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    MoveWindowOnMonitor(&m_info, 0, 0, client.Width(), client.Height(), TRUE);
}
