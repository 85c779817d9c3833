/*
 * Builds the centre's strip of sub-tabs from one table of rights. The constructor hands the table
 * to CRightsTabHost, which reports an added tab through OnTabAdded; there the page remembers the
 * history page. OpensOnFirstTab in the header then answers from that pointer, so the opening
 * choice depends on whether the history tab was added.
 */
#include "Tavo/tms/distribution/RZTMSDistributionCenterPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

constexpr int kCentreTabWidth = 80;
// The pages run in the centre's form (m_dcMode).
constexpr int kCentreForm = 1;

// The history row must stay first: OnTabAdded knows it by its place, and its caption or class
// plays no part. The two 配送记录 rows share right, caption and choiceRight and differ in choiceHeld,
// so a change to one usually belongs in the other too.
constexpr RightsTabDef kCentreTabs[] = {
    {.right = "dc_s_order_query",
     .orRight = nullptr,
     .caption = "历史记录",
     .width = kCentreTabWidth,
     .className = "CRZTMSDistributionHistorySubDlg",
     .dcMode = kCentreForm},
    {.right = "dc_s_order_query",
     .orRight = nullptr,
     .caption = "配送库",
     .width = kCentreTabWidth,
     .className = "CRZTMSDistributionDeliverySubDlg",
     .dcMode = kCentreForm},
    {.right = "dc_s_order_query",
     .orRight = nullptr,
     .caption = "自提库",
     .width = kCentreTabWidth,
     .className = "CRZTMSDistributionSelfPickSubDlg",
     .dcMode = kCentreForm},
    {.right = "dc_transfer_order_query",
     .orRight = nullptr,
     .caption = "中转记录",
     .width = kCentreTabWidth,
     .className = "CRZTMSTransferOrderMgSubDlg",
     .dcMode = kCentreForm},
    // The user's drayage model picks the delivery runs' page; the v1 one does not run in the
    // centre's form.
    {.right = "dc_drayage_order_query",
     .orRight = nullptr,
     .caption = "配送记录",
     .width = kCentreTabWidth,
     .className = "CRZTMSDrayageV1MgSubDlg",
     .choiceRight = "v1_drayage_mg",
     .choiceHeld = true},
    {.right = "dc_drayage_order_query",
     .orRight = nullptr,
     .caption = "配送记录",
     .width = kCentreTabWidth,
     .className = "CRZTMSDrayageOrderGoodsMgSubDlg",
     .dcMode = kCentreForm,
     .choiceRight = "v1_drayage_mg"},
    {.right = "dc_s_order_receipt_query",
     .orRight = nullptr,
     .caption = "回单管理",
     .width = kCentreTabWidth,
     .className = "CRZTMSShippingOrderReceiptMgSubDlg",
     .dcMode = kCentreForm},
    // The collect-on-delivery write-off (mode 1), always there.
    {.right = nullptr,
     .orRight = nullptr,
     .caption = "到付核销",
     .width = kCentreTabWidth,
     .className = "CRZFinanceVerificationDistributionSubDlg",
     .mode = 1,
     .dcMode = kCentreForm},
};

} // namespace

CRZTMSDistributionCenterPage::CRZTMSDistributionCenterPage(CWnd* pParentWnd)
    : CRightsTabHost(pParentWnd, kCentreTabs, TabStripLook::Flat)
{
}

void CRZTMSDistributionCenterPage::OnTabAdded(const RightsTabDef& tab, CMyDialog& page)
{
    // Compared by address, since the right does not tell the row apart: 配送库 and 自提库 carry the same
    // one. This holds only while the host passes the table's own rows and no copies. Without the
    // history tab m_history stays null and no tab is opened at the start.
    if (&tab == &kCentreTabs[0])
        m_history = &page;
}

template <>
const PageRegistration kPageRegistration<CRZTMSDistributionCenterPage>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 207,
                                       .keys = "rz_distribution_center",
                                       .title = "配送中心",
                                       .className = "CRZTMSDistributionCenterPage",
                                       .kind = PageKind::SelfHosted,
                                       .tile = {.icon = 344, .iconColor = kPaletteDodgerBlue2Tile}};
    // The row is static, so it outlives the lambda that hands it on.
    RegisterPage<CRZTMSDistributionCenterPage>(kRow);
}};
