#include "Tavo/wms/tasks/TaskSheet.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZSubSheet.h"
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

void BuildTaskSheet(CRZManageSubDlg& host, CRZSubSheet& sheet, const TaskSheetTab* tabs, std::size_t count,
                    CMyDialog** made)
{
    for (std::size_t n = 0; n < count; ++n)
        made[n] = nullptr;
    sheet.m_stripColor = host.m_backgroundColor;
    if (!sheet.Create(CRZSheet::kTemplate, &host))
        return;
    CRZMainSheetSubPage* first = nullptr;
    for (std::size_t n = 0; n < count; ++n) {
        DialogOpenArgs args;
        std::unique_ptr<CMyDialog> page = CreateDialogByName(tabs[n].className, args);
        if (!page)
            continue;
        CMyDialog* shown = page.get();
        auto* holder = new CTaskSheetPage(&sheet);
        holder->SetHostedDialog(std::move(page));
        CRect client;
        host.GetClientRect(&client);
        const int width = host.m_requestedWidth > 0 ? host.m_requestedWidth : client.Width();
        const int height = host.m_requestedHeight > 0 ? host.m_requestedHeight : client.Height();
        holder->SetDialogSize(width - 2 * host.m_sideMargin,
                              height - host.m_topMargin - host.m_bottomMargin - kTaskTabAllowance);
        if (!holder->Create(CRZMainSheetSubPage::kTemplate, &sheet) ||
            sheet.AddPage(kTaskTabWidth, tabs[n].caption, holder, 0, 0, 0, static_cast<int>(n)) == nullptr) {
            if (holder->GetSafeHwnd() != nullptr)
                holder->DestroyWindow();
            delete holder;
            continue;
        }
        made[n] = shown;
        if (first == nullptr)
            first = holder;
    }
    if (first != nullptr)
        sheet.SelectTabByWindow(first);
    sheet.ShowWindow(SW_SHOW);
    host.RecalcLayout();
}

void PlaceTaskSheet(CRZManageSubDlg& host, CRZSubSheet& sheet)
{
    if (sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    host.GetClientRect(&client);
    sheet.MoveWindow(host.m_sideMargin, host.m_topMargin, client.Width() - 2 * host.m_sideMargin,
                     client.Height() - host.m_topMargin - host.m_bottomMargin, TRUE);
    sheet.Invalidate();
}
