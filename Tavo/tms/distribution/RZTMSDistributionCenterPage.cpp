#include "Tavo/tms/distribution/RZTMSDistributionCenterPage.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

namespace
{

// The tab strip's own height, which the hosted page does not get.
constexpr int kCentreTabAllowance = 22;
constexpr int kCentreTabWidth = 80;

} // namespace

CRZTMSDistributionCenterPage::CRZTMSDistributionCenterPage(CWnd* pParentWnd)
    : CRZManageSubDlg(pParentWnd), m_sheet(this)
{
}

CRZTMSDistributionCenterPage::~CRZTMSDistributionCenterPage()
{
    if (m_sheet.GetSafeHwnd() != nullptr)
        m_sheet.DestroyWindow();
}

CMyDialog* CRZTMSDistributionCenterPage::AddSubPage(const char* className, const char* title, int tabWidth,
                                                    int mode, bool dcMode)
{
    if (!HasDialogCreator(className))
        return nullptr;
    DialogOpenArgs args;
    args.mode = mode;
    args.dcMode = dcMode ? 1 : 0;
    std::unique_ptr<CMyDialog> page = CreateDialogByName(className, args);
    if (!page)
        return nullptr;
    CMyDialog* shown = page.get();
    if (dcMode)
        shown->m_dcMode = 1;
    auto* holder = new CRZMainSheetSubPage(&m_sheet);
    holder->SetHostedDialog(std::move(page));
    CRect client;
    GetClientRect(&client);
    const int width = m_requestedWidth > 0 ? m_requestedWidth : client.Width();
    const int height = m_requestedHeight > 0 ? m_requestedHeight : client.Height();
    holder->SetDialogSize(width - 2 * m_sideMargin, height - m_topMargin - m_bottomMargin - kCentreTabAllowance);
    if (!holder->Create(CRZMainSheetSubPage::kTemplate, &m_sheet) ||
        m_sheet.AddPage(tabWidth, title, holder, 0, 0, 0, m_added) == nullptr) {
        if (holder->GetSafeHwnd() != nullptr)
            holder->DestroyWindow();
        delete holder;
        return nullptr;
    }
    ++m_added;
    if (m_firstHolder == nullptr)
        m_firstHolder = holder;
    return shown;
}

BOOL CRZTMSDistributionCenterPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    m_sheet.m_stripColor = m_backgroundColor;
    if (!m_sheet.Create(CRZSheet::kTemplate, this))
        return TRUE;
    m_sheet.ShowWindow(SW_SHOW);
    // Rights are read once: a tab not built now does not appear later.
    if (HasPermission("dc_s_order_query")) {
        m_history = AddSubPage("CRZTMSDistributionHistorySubDlg", "历史记录", kCentreTabWidth, 0, true);
        (void)AddSubPage("CRZTMSDistributionDeliverySubDlg", "配送库", kCentreTabWidth, 0, true);
        (void)AddSubPage("CRZTMSDistributionSelfPickSubDlg", "自提库", kCentreTabWidth, 0, true);
    }
    if (HasPermission("dc_transfer_order_query"))
        (void)AddSubPage("CRZTMSTransferOrderMgSubDlg", "中转记录", kCentreTabWidth, 0, true);
    if (HasPermission("dc_drayage_order_query")) {
        // The v1 drayage page does not run in the centre's form.
        if (HasPermission("v1_drayage_mg"))
            (void)AddSubPage("CRZTMSDrayageV1MgSubDlg", "配送记录", kCentreTabWidth, 0, false);
        else
            (void)AddSubPage("CRZTMSDrayageOrderGoodsMgSubDlg", "配送记录", kCentreTabWidth, 0, true);
    }
    if (HasPermission("dc_s_order_receipt_query"))
        (void)AddSubPage("CRZTMSShippingOrderReceiptMgSubDlg", "回单管理", kCentreTabWidth, 0, true);
    // The collect-on-delivery write-off, always there (mode 1: collect on delivery).
    (void)AddSubPage("CRZFinanceVerificationDistributionSubDlg", "到付核销", kCentreTabWidth, 1, true);
    // The history page opens first when the user may see it.
    if (m_history != nullptr && m_firstHolder != nullptr)
        m_sheet.SelectTabByWindow(m_firstHolder);
    RecalcLayout();
    return TRUE;
}

void CRZTMSDistributionCenterPage::OnLayout()
{
    FitSheetInMargins(m_sheet);
}
