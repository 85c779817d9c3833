#include "Tavo/pss/stock/RZPSSInventoryMgSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

namespace
{

// One stock page: its right, tab title and class. The pages are reached by class name, so that a
// page not built into this program leaves no tab.
struct PssStockTab {
    const char* right;
    const char* title;
    const char* className;
};

constexpr PssStockTab kPssStockTabs[] = {
    {"pss_inventory_query", "总库存", "CRZPSSInventorySubDlg"},
    {"pss_lc_inventory_query", "库位库存", "CRZPSSLocationInventorySubDlg"},
    {"pss_take_stock", "盘点", "CRZPSSInventoryTakeSubDlg"},
    {"pss_in_list_query", "入库明细", "CRZPSSInventoryInListSubDlg"},
    {"pss_out_list_query", "出库明细", "CRZPSSInventoryOutListSubDlg"},
};

constexpr int kPssStockTabWidth = 80;
// The sheet's tab strip, which the pages do not get.
constexpr int kPssStockTabStrip = 22;

} // namespace

CRZPSSInventoryMgSubDlg::CRZPSSInventoryMgSubDlg(CWnd* pParentWnd)
    : CRZManageSubDlg(pParentWnd), m_sheet(this)
{
}

CRZPSSInventoryMgSubDlg::~CRZPSSInventoryMgSubDlg()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

BOOL CRZPSSInventoryMgSubDlg::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    CRZMainSheetSubPage* first = nullptr;
    for (const PssStockTab& tab : kPssStockTabs) {
        if (!HasPermission(tab.right) || !HasDialogCreator(tab.className))
            continue;
        std::unique_ptr<CMyDialog> page = CreateDialogByName(tab.className, {});
        if (!page)
            continue;
        auto* holder = new CRZMainSheetSubPage(&m_sheet);
        holder->SetHostedDialog(std::move(page));
        CRect client;
        GetClientRect(&client);
        const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
        const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
        holder->SetDialogSize(width - 2 * m_sideMargin,
                              height - m_topMargin - m_captionHeight - kPssStockTabStrip);
        if (!holder->Create(CRZMainSheetSubPage::kTemplate, &m_sheet) ||
            m_sheet.AddPage(kPssStockTabWidth, tab.title, holder, 0, 0, 0, m_added) == nullptr) {
            if (holder->GetSafeHwnd() != nullptr)
                holder->DestroyWindow();
            delete holder;
            continue;
        }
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

void CRZPSSInventoryMgSubDlg::OnLayout()
{
    if (m_sheet.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    m_sheet.MoveWindow(m_sideMargin, m_topMargin, client.Width() - 2 * m_sideMargin,
                       client.Height() - m_topMargin - m_bottomMargin, TRUE);
    m_sheet.Invalidate();
}
