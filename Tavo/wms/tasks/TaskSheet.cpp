#include "Tavo/wms/tasks/TaskSheet.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <memory>

namespace
{

// The tab strip's own height, which the hosted page does not get.
constexpr int kTaskTabAllowance = 22;
constexpr int kTaskTabWidth = 80;

// A tab's list is read again each time the tab comes back into view: the other tab's commands
// change what it shows (a closed count's details are adjustable no more). Its first showing is
// left to the list's own first query.
class CTaskSheetPage : public CRZMainSheetSubPage
{
  public:
    using CRZMainSheetSubPage::CRZMainSheetSubPage;

    void OnPageShown(int /*code*/, int /*id*/) override
    {
        if (!m_shownBefore) {
            m_shownBefore = true;
            return;
        }
        CMyDialog* list = GetHostedDialog();
        if (list != nullptr && list->GetSafeHwnd() != nullptr)
            list->Reload();
    }

  private:
    bool m_shownBefore = false;
};

} // namespace

CWmsTaskSheetPage::CWmsTaskSheetPage(CWnd* pParentWnd, const TaskSheetDef& def)
    : CRZManageSubDlg(pParentWnd), m_sheet(this), m_taskSheet(def)
{
    m_profileSection = def.profileSection;
}

CWmsTaskSheetPage::~CWmsTaskSheetPage()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

BOOL CWmsTaskSheetPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    CRZMainSheetSubPage* tasks = AddTab(m_taskSheet.tasks, 0);
    CRZMainSheetSubPage* details = AddTab(m_taskSheet.details, 1);
    m_tasks = tasks != nullptr ? tasks->GetHostedDialog() : nullptr;
    m_details = details != nullptr ? details->GetHostedDialog() : nullptr;
    // The first tab made is the one shown.
    if (CRZMainSheetSubPage* first = tasks != nullptr ? tasks : details)
        m_sheet.SelectTabByWindow(first);
    m_sheet.ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}

CRZMainSheetSubPage* CWmsTaskSheetPage::AddTab(const TaskSheetTab& tab, int position)
{
    std::unique_ptr<CMyDialog> page = CreateDialogByName(tab.className, DialogOpenArgs());
    if (!page)
        return nullptr;
    auto* holder = new CTaskSheetPage(&m_sheet);
    holder->SetHostedDialog(std::move(page));
    CRect client;
    GetClientRect(&client);
    const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
    const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
    holder->SetDialogSize(width - 2 * m_sideMargin, height - m_topMargin - m_bottomMargin - kTaskTabAllowance);
    if (!holder->Create(CRZMainSheetSubPage::kTemplate, &m_sheet) ||
        m_sheet.AddPage(kTaskTabWidth, tab.caption, holder, 0, 0, 0, position) == nullptr) {
        if (holder->GetSafeHwnd() != nullptr)
            holder->DestroyWindow();
        delete holder;
        return nullptr;
    }
    return holder;
}

void CWmsTaskSheetPage::OnLayout()
{
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_sheet.MoveWindow(m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                       client.Height() - m_topMargin - m_bottomMargin, TRUE);
    m_sheet.Invalidate();
}
