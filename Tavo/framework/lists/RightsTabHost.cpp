#include "Tavo/framework/lists/RightsTabHost.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

namespace
{

// The tab strip's own height, which the hosted page does not get.
constexpr int kTabStripAllowance = 22;

} // namespace

CRightsTabHost::CRightsTabHost(CWnd* pParentWnd, std::span<const RightsTabDef> tabs)
    : CRZManageSubDlg(pParentWnd), m_sheet(this), m_tabs(tabs)
{
}

CRightsTabHost::~CRightsTabHost()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

void CRightsTabHost::PrepareTab(const RightsTabDef& /*tab*/, bool /*heldOrRight*/, DialogOpenArgs& /*args*/)
{
}

void CRightsTabHost::OnTabAdded(const RightsTabDef& /*tab*/, CMyDialog& /*page*/)
{
}

int CRightsTabHost::TabPageHeight(int height) const
{
    return height - m_topMargin - m_bottomMargin - kTabStripAllowance;
}

BOOL CRightsTabHost::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    CRZMainSheetSubPage* first = nullptr;
    for (const RightsTabDef& tab : m_tabs) {
        const bool byRight = tab.right == nullptr || HasPermission(tab.right);
        const bool byOrRight = tab.orRight != nullptr && HasPermission(tab.orRight);
        if ((!byRight && !byOrRight) || (tab.make == nullptr && !HasDialogCreator(tab.className)))
            continue;
        DialogOpenArgs args;
        PrepareTab(tab, byOrRight, args);
        std::unique_ptr<CMyDialog> page =
            tab.make != nullptr ? tab.make() : CreateDialogByName(tab.className, args);
        if (!page)
            continue;
        CMyDialog* shown = page.get();
        auto* holder = new CRZMainSheetSubPage(&m_sheet);
        holder->SetHostedDialog(std::move(page));
        CRect client;
        GetClientRect(&client);
        const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
        const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
        holder->SetDialogSize(width - 2 * m_sideMargin, TabPageHeight(height));
        if (!holder->Create(CRZMainSheetSubPage::kTemplate, &m_sheet) ||
            m_sheet.AddPage(tab.width, tab.caption, holder, 0, 0, 0, m_added) == nullptr) {
            if (holder->GetSafeHwnd() != nullptr)
                holder->DestroyWindow();
            delete holder;
            continue;
        }
        OnTabAdded(tab, *shown);
        if (first == nullptr)
            first = holder;
        ++m_added;
    }
    if (first != nullptr)
        m_sheet.SelectTabByWindow(first);
    m_sheet.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

void CRightsTabHost::OnLayout()
{
    FitSheetInMargins(m_sheet);
}
