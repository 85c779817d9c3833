#include "Tavo/fleet/expenses/RZFleetExpenseMgPage.h"

#include "Tavo/fleet/expenses/RZFleetExpenseManageFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseOperationFeeSubDlg.h"
#include "Tavo/fleet/expenses/RZFleetExpenseSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

#include <functional>

namespace
{

constexpr int kTabWidth = 80;
constexpr int kTabAllowance = 22;

} // namespace

CRZFleetExpenseMgPage::CRZFleetExpenseMgPage() : m_sheet(this)
{
    SetPageId(kPageId);
}

CRZFleetExpenseMgPage::~CRZFleetExpenseMgPage()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

std::unique_ptr<CMyDialog> CRZFleetExpenseMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFleetExpenseMgPage>();
}

BOOL CRZFleetExpenseMgPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    m_sheet.ShowWindow(SW_SHOW);

    const bool operating = HasPermission("fleet_operating_cost_mg");
    const bool expenses = HasPermission("fleet_expense_mg");
    struct SubPage {
        const char* title;
        bool shown;
        std::function<std::unique_ptr<CMyDialog>()> make;
    };
    const SubPage pages[] = {
        {"运营费", operating, [] { return std::make_unique<CRZFleetExpenseOperationFeeSubDlg>(); }},
        {"管理费", expenses, [] { return std::make_unique<CRZFleetExpenseManageFeeSubDlg>(); }},
        {"报销记录", operating || expenses, [] { return std::make_unique<CRZFleetExpenseSubDlg>(); }},
    };
    CRZMainSheetSubPage* first = nullptr;
    int added = 0;
    for (const SubPage& sub : pages) {
        if (!sub.shown)
            continue;
        auto* holder = new CRZMainSheetSubPage(&m_sheet);
        holder->SetHostedDialog(sub.make());
        AddSubPage(holder, sub.title, kTabWidth, added);
        if (holder->GetSafeHwnd() == nullptr) {
            delete holder;
            continue;
        }
        if (first == nullptr)
            first = holder;
        ++added;
    }
    if (first != nullptr)
        m_sheet.SelectTabByWindow(first);
    RecalcLayout();
    return TRUE;
}

void CRZFleetExpenseMgPage::AddSubPage(CRZMainSheetSubPage* page, const char* title, int tabWidth, int position)
{
    if (page == nullptr || m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
    const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
    page->SetDialogSize(width - 2 * m_sideMargin, height - m_topMargin - m_captionHeight - kTabAllowance);
    if (!page->Create(CRZMainSheetSubPage::kTemplate, &m_sheet))
        return;
    if (m_sheet.AddPage(tabWidth, title, page, 0, 0, 0, position) == nullptr)
        page->DestroyWindow();
}

void CRZFleetExpenseMgPage::OnLayout()
{
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_sheet.MoveWindow(m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                       client.Height() - m_topMargin - m_bottomMargin, TRUE);
    m_sheet.Invalidate();
}
