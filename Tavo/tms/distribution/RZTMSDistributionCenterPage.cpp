#include "Tavo/tms/distribution/RZTMSDistributionCenterPage.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

namespace
{

// The tab strip's own height, which the hosted page does not get.
constexpr int kCentreTabAllowance = 22;
constexpr int kCentreTabWidth = 80;

// A tab of the centre and who sees it, in the strip's order.
struct CentreTab {
    // Null: every user who may open the centre.
    const char* right;
    const char* className;
    const char* caption;
    // The page's open mode (the write-off's 1: collect on delivery).
    int mode = 0;
    // The page runs in the centre's form (m_dcMode).
    bool centreForm = true;
    // The tab shows only where holding this right is withModel (the user's drayage model).
    const char* modelRight = nullptr;
    bool withModel = false;
    bool history = false;
};

constexpr CentreTab kCentreTabs[] = {
    {.right = "dc_s_order_query", .className = "CRZTMSDistributionHistorySubDlg", .caption = "历史记录", .history = true},
    {.right = "dc_s_order_query", .className = "CRZTMSDistributionDeliverySubDlg", .caption = "配送库"},
    {.right = "dc_s_order_query", .className = "CRZTMSDistributionSelfPickSubDlg", .caption = "自提库"},
    {.right = "dc_transfer_order_query", .className = "CRZTMSTransferOrderMgSubDlg", .caption = "中转记录"},
    // The v1 drayage page does not run in the centre's form.
    {.right = "dc_drayage_order_query",
     .className = "CRZTMSDrayageV1MgSubDlg",
     .caption = "配送记录",
     .centreForm = false,
     .modelRight = "v1_drayage_mg",
     .withModel = true},
    {.right = "dc_drayage_order_query",
     .className = "CRZTMSDrayageOrderGoodsMgSubDlg",
     .caption = "配送记录",
     .modelRight = "v1_drayage_mg"},
    {.right = "dc_s_order_receipt_query", .className = "CRZTMSShippingOrderReceiptMgSubDlg", .caption = "回单管理"},
    // The collect-on-delivery write-off, always there.
    {.right = nullptr, .className = "CRZFinanceVerificationDistributionSubDlg", .caption = "到付核销", .mode = 1},
};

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
    for (const CentreTab& tab : kCentreTabs) {
        if ((tab.right != nullptr && !HasPermission(tab.right)) ||
            (tab.modelRight != nullptr && HasPermission(tab.modelRight) != tab.withModel))
            continue;
        CMyDialog* page = AddSubPage(tab.className, tab.caption, kCentreTabWidth, tab.mode, tab.centreForm);
        if (tab.history)
            m_history = page;
    }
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
