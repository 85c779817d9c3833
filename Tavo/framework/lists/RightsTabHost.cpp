/*
 * Builds a tabbed page from a table of tab rows when the dialog is initialised. Each row passes
 * the rights test, then PrepareTab may adjust its open arguments, AddSubPage makes the page and
 * puts it in a holder on the sheet, and OnTabAdded sees the finished page. A row that fails at any
 * step is skipped and the rest go on. The sheet's window must exist before the first page is
 * added, since the holders are created as its children.
 */
#include "Tavo/framework/lists/RightsTabHost.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

namespace
{

// The tab strip's own height, which the hosted page does not get.
constexpr int kTabStripAllowance = 22;

// A holder whose page is read again each time its tab comes back into view.
class CReloadingSheetPage : public CRZMainSheetSubPage
{
  public:
    using CRZMainSheetSubPage::CRZMainSheetSubPage;

    void OnPageShown(int /*code*/, int /*id*/) override
    {
        if (!m_shownBefore) {
            m_shownBefore = true;
            return;
        }
        // The holder may have no page, or one whose window is not there, and then there is nothing
        // to read again.
        CMyDialog* page = GetHostedDialog();
        if (page != nullptr && page->GetSafeHwnd() != nullptr)
            page->Reload();
    }

  private:
    bool m_shownBefore = false;
};

std::unique_ptr<CRZSheet> MakeStrip(CWnd* host, TabStripLook look)
{
    if (look == TabStripLook::Flat)
        return std::make_unique<CRZSheet>(host);
    return std::make_unique<CRZSubSheet>(host);
}

bool TabAllowed(const RightsTabDef& tab, bool& heldOrRight)
{
    // The second right is asked even when the first already allows the tab, so heldOrRight tells
    // that it is held, not that it was needed. Two rows sharing a choiceRight with opposite
    // choiceHeld values exclude each other: a user holding it can pass only the row with true.
    const bool byRight = tab.right == nullptr || HasPermission(tab.right);
    heldOrRight = tab.orRight != nullptr && HasPermission(tab.orRight);
    return (byRight || heldOrRight) &&
           (tab.choiceRight == nullptr || HasPermission(tab.choiceRight) == tab.choiceHeld);
}

} // namespace

CRightsTabHost::CRightsTabHost(CWnd* pParentWnd, std::span<const RightsTabDef> tabs, TabStripLook look)
    : CRZManageSubDlg(pParentWnd), m_strip(MakeStrip(this, look)), m_sheet(*m_strip), m_tabs(tabs)
{
}

CRightsTabHost::~CRightsTabHost()
{
    // The window is destroyed while the sheet object still lives; m_strip frees that object only
    // after this body.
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
    // With a height of 720 and margins of 10 above and below, the page gets 720 - 10 - 10 - 22 =
    // 678.
    return height - m_topMargin - m_bottomMargin - kTabStripAllowance;
}

CMyDialog* CRightsTabHost::AddSubPage(const RightsTabDef& tab, const DialogOpenArgs& args)
{
    if (tab.make == nullptr && !HasDialogCreator(tab.className))
        return nullptr;
    // A row's own maker takes no arguments, so what PrepareTab put into args reaches only pages
    // made by the factory.
    std::unique_ptr<CMyDialog> page =
        tab.make != nullptr ? tab.make() : CreateDialogByName(tab.className, args);
    if (!page)
        return nullptr;
    CMyDialog* shown = page.get();
    if (tab.dcMode != 0)
        shown->m_dcMode = tab.dcMode;
    CRZMainSheetSubPage* holder =
        tab.reloadWhenShownAgain ? new CReloadingSheetPage(&m_sheet) : new CRZMainSheetSubPage(&m_sheet);
    holder->SetHostedDialog(std::move(page));
    CRect client;
    GetClientRect(&client);
    const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
    const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
    holder->SetDialogSize(width - 2 * m_sideMargin, TabPageHeight(height));
    // The holder has the page by now. If its window or its tab cannot be made, it is deleted here
    // and null is returned, as the borrowed pointer in shown must not be used after that.
    if (!holder->Create(CRZMainSheetSubPage::kTemplate, &m_sheet) ||
        m_sheet.AddPage(tab.width, tab.caption, holder, 0, 0, 0, m_added) == nullptr) {
        if (holder->GetSafeHwnd() != nullptr)
            holder->DestroyWindow();
        delete holder;
        return nullptr;
    }
    if (m_firstHolder == nullptr)
        m_firstHolder = holder;
    // Counted only on success, so a failed tab leaves no gap: the next one takes its position.
    ++m_added;
    return shown;
}

BOOL CRightsTabHost::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    for (const RightsTabDef& tab : m_tabs) {
        bool heldOrRight = false;
        if (!TabAllowed(tab, heldOrRight))
            continue;
        DialogOpenArgs args;
        args.mode = tab.mode;
        args.dcMode = tab.dcMode;
        PrepareTab(tab, heldOrRight, args);
        if (CMyDialog* page = AddSubPage(tab, args))
            OnTabAdded(tab, *page);
    }
    if (m_firstHolder != nullptr && OpensOnFirstTab())
        m_sheet.SelectTabByWindow(m_firstHolder);
    m_sheet.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

void CRightsTabHost::OnLayout()
{
    FitSheetInMargins(m_sheet);
}
