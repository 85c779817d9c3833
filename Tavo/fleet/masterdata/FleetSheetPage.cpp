/*
 * Builds a page whose sheet gets a tab for the entries of m_tabs that the user's rights allow.
 * OnInitDialog creates the sheet, then for an allowed entry makes a holder, gives it the hosted
 * list and passes it to AddSheetPage, which sizes it and creates its window.
 */
#include "Tavo/fleet/masterdata/FleetSheetPage.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

constexpr int kSheetTabWidth = 80;
constexpr int kSheetTabAllowance = 22;

bool AnyRightHeld(const char* rights)
{
    const std::string text = rights;
    for (size_t start = 0; start <= text.size();) {
        // For "a|b" the pieces are "a" at 0 to 1 and "b" at 2 to 3. After the last bar find
        // returns npos, which min turns into the length 3, so start becomes 4 and the loop ends.
        const size_t end = std::min(text.find('|', start), text.size());
        if (HasPermission(text.substr(start, end - start).c_str()))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

CFleetSheetPage::CFleetSheetPage(CWnd* pParentWnd, std::vector<FleetSheetTab> tabs)
    : CRZManageSubDlg(pParentWnd), m_sheet(this), m_tabs(std::move(tabs))
{
}

CFleetSheetPage::~CFleetSheetPage()
{
    // The window must go while m_sheet is still a whole object; members are destroyed after this
    // body.
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

BOOL CFleetSheetPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    m_sheet.ShowWindow(SW_SHOW);
    CRZMainSheetSubPage* first = nullptr;
    int added = 0;
    for (const FleetSheetTab& tab : m_tabs) {
        if (tab.right != nullptr && !AnyRightHeld(tab.right))
            continue;
        auto* holder = new CRZMainSheetSubPage(&m_sheet);
        if (std::unique_ptr<CMyDialog> list = tab.make ? tab.make() : nullptr)
            holder->SetHostedDialog(std::move(list));
        AddSheetPage(holder, tab.caption, added);
        // AddSheetPage returns nothing, so a holder without a window is the sign that creating it
        // or adding its tab failed. It is deleted and takes no position.
        if (holder->GetSafeHwnd() == nullptr) {
            delete holder;
            continue;
        }
        if (first == nullptr)
            first = holder;
        // Counts only tabs really added: with the second of three hidden, the third gets position
        // 1.
        ++added;
    }
    if (first != nullptr)
        m_sheet.SelectTabByWindow(first);
    RecalcLayout();
    return TRUE;
}

void CFleetSheetPage::AddSheetPage(CRZMainSheetSubPage* page, const char* caption, int position)
{
    if (page == nullptr || m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
    const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
    page->SetDialogSize(width - 2 * m_sideMargin, height - m_topMargin - m_captionHeight - kSheetTabAllowance);
    if (!page->Create(CRZMainSheetSubPage::kTemplate, &m_sheet))
        return;
    if (m_sheet.AddPage(kSheetTabWidth, caption, page, 0, 0, 0, position) == nullptr)
        page->DestroyWindow();
}

void CFleetSheetPage::OnLayout()
{
    FitSheetInMargins(m_sheet);
}
