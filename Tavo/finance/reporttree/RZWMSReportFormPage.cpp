/*
 * Shows one warehouse report at a time beside a tree of report names. Selecting a node reaches
 * OnReportSelected, which passes the node's text to ShowReport; that looks up the page class and
 * lets m_host swap the shown page. The node table and the page table are joined only by their
 * caption text, so a caption must be changed in both.
 */
#include "Tavo/finance/reporttree/RZWMSReportFormPage.h"

#include "Tavo/framework/dialog/DialogFactory.h"

BEGIN_MESSAGE_MAP(CRZWMSReportFormPage, CRZManageSubDlg)
ON_WM_DESTROY()
ON_NOTIFY(TVN_ITEMEXPANDED, ReportTreeHost::kTreeId, OnItemExpanded)
ON_NOTIFY(TVN_SELCHANGED, ReportTreeHost::kTreeId, OnReportSelected)
END_MESSAGE_MAP()

namespace
{

// No node sets under, so all are roots, and page stays null because the class comes from
// kWmsReportPages.
constexpr ReportTreeNode kWmsReportNodes[] = {
    {.text = "月入库汇总表", .rights = "wms_monthly_in_report", .picture = true},
    {.text = "月出库汇总表", .rights = "wms_monthly_out_report", .picture = true},
    {.text = "物流费用表", .rights = "wms_monthly_logistics_fee_report", .picture = true},
    {.text = "仓储费用表", .rights = "wms_monthly_storage_fee_report", .picture = true},
    {.text = "库存信息", .rights = "wms_customer_stock", .picture = true, .customersOnly = true},
    {.text = "库位信息", .rights = "wms_customer_location_stock", .picture = true, .customersOnly = true},
};

struct WmsReportPage {
    const char* text;
    const char* reportClass;
    int direction;       // the summary's 1 inbound, 2 outbound; 0 for the others
    bool pageBackground; // takes the page's background
};

// The location and packing fee tables have no node; the two customer nodes open nothing.
constexpr WmsReportPage kWmsReportPages[] = {
    {"月出库汇总表", "CWarehouseReportMonthlySummarySubDlg", 2, true},
    {"月入库汇总表", "CWarehouseReportMonthlySummarySubDlg", 1, true},
    {"物流费用表", "CWarehouseReportLogisticsFeeSubDlg", 0, true},
    {"仓储费用表", "CWarehouseReportWarehouseFeeSubDlg", 0, true},
    {"库位计费费用表", "CWarehouseReportWarehouseFeeByLocationSubDlg", 0, false},
    {"包装计费费用表", "CWarehouseReportWarehouseFeeByPackingSubDlg", 0, false},
};

// Matches the whole text exactly; null means that the text opens no report. The result points into
// the static table and stays valid.
const WmsReportPage* FindWmsReportPage(const CString& text)
{
    for (const WmsReportPage& page : kWmsReportPages) {
        if (text == page.text)
            return &page;
    }
    return nullptr;
}

} // namespace

CRZWMSReportFormPage::CRZWMSReportFormPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd), m_host(*this)
{
}

BOOL CRZWMSReportFormPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    // The tree must exist before nodes go in, and RecalcLayout comes last to replace the height it
    // was created with.
    m_host.CreateTree(true);
    (void)m_host.AddNodes(kWmsReportNodes);
    RecalcLayout();
    return TRUE;
}

void CRZWMSReportFormPage::ShowReport(const CString& text)
{
    // The report area: right of the tree, inside the margins.
    CRect client;
    GetClientRect(&client);
    const int left = ReportTreeHost::kMargin + ReportTreeHost::kTreeWidth + ReportTreeHost::kTreeGap;
    const int top = ReportTreeHost::kMargin;
    DialogOpenArgs args;
    // In a 1000 x 600 client area left is 8 + 160 + 10 = 178, so the report gets 1000 - 8 - 178 =
    // 814 by 600 - 8 - 8 = 584, the same size Place gives it afterwards.
    args.width = client.Width() - ReportTreeHost::kMargin - left;
    args.height = client.Height() - ReportTreeHost::kMargin - top;
    const WmsReportPage* page = FindWmsReportPage(text);
    if (page != nullptr) {
        // Both monthly summaries share one class, so the mode tells them apart: 月出库汇总表 opens with
        // mode 2 and its caption as title.
        args.mode = page->direction;
        if (page->direction != 0)
            args.SetField("title", text);
    }
    const COLORREF background = m_backgroundColor;
    // The shown report goes first, also when the name opens none.
    m_host.ShowPage(page != nullptr ? page->reportClass : nullptr, args, [&](CMyDialog& report) {
        // page is not null here: without a class name ShowPage returns before it calls this.
        if (page->pageBackground)
            report.m_backgroundColor = background;
    });
    m_host.Place(ReportTreeHost::kMargin);
}

// May run before the tree or a report has a window, since Place skips whichever is absent.
void CRZWMSReportFormPage::RecalcLayout()
{
    CMyDialog::RecalcLayout();
    m_host.Place(ReportTreeHost::kMargin);
}

void CRZWMSReportFormPage::OnItemExpanded(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

void CRZWMSReportFormPage::OnReportSelected(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    // An empty text means no selection and keeps the shown report, while a customer node's text
    // has no page and closes it.
    const CString text = m_host.SelectedText(nullptr);
    if (!text.IsEmpty())
        ShowReport(text);
}

void CRZWMSReportFormPage::OnDestroy()
{
    // Child windows still exist during WM_DESTROY, so the host can take the report down here; its
    // destructor then finds no page left.
    CMyDialog::OnDestroy();
    m_host.DestroyPage();
}
