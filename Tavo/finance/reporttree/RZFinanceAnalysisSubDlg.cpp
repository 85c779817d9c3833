#include "Tavo/finance/reporttree/RZFinanceAnalysisSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

// An analysis under the group, shown to holders of either right; the remembered ones are where
// the page may open.
constexpr ReportTreeNode Analysis(const char* text, const char* rights, const char* page, bool remembered)
{
    return {.text = text, .rights = rights, .page = page, .under = true, .start = remembered};
}

constexpr ReportTreeNode kAnalysisTree[] = {
    {"运输管理", "rz_finance_analysis"},
    Analysis("运单收支利润分析", "tms_sorder_profit_analysis|tms_finance_analysis",
             "CRZTMSFinanceAnalysisShippingOrderProfitSubDlg", true),
    Analysis("客户利润分析", "tms_customer_profit_analysis|tms_finance_analysis",
             "CRZTMSFinanceAnalysisCustomerProfitSubDlg", false),
    Analysis("客户利润月度分析", "tms_customer_profit_analysis|tms_finance_analysis",
             "CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg", true),
    Analysis("订单收支利润分析", "tms_order_profit_analysis", "CRZTMSFinanceAnalysisOrderProfitSubDlg", true),
};

// Any entry replaces the shown analysis; the page opens on the last remembered one.
const ReportTreeKind kAnalysisKind{
    .nodes = kAnalysisTree,
    .leafImages = false,
    .rightMargin = ReportTreeHost::kMargin,
    .opensOnFirst = false,
    .leavesOnly = false,
    .reportClassOf = &CRZFinanceAnalysisSubDlg::ReportClassOf,
};

} // namespace

CRZFinanceAnalysisSubDlg::CRZFinanceAnalysisSubDlg(CWnd* pParentWnd)
    : CReportTreePage(pParentWnd, kAnalysisKind)
{
}

const char* CRZFinanceAnalysisSubDlg::ReportClassOf(const CString& text)
{
    return ReportTreeHost::PageOf(kAnalysisTree, text);
}

template <>
const PageRegistration kPageRegistration<CRZFinanceAnalysisSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 244,
        .keys = "tms_finance_analysis",
        .title = "财务分析",
        .className = "CRZFinanceAnalysisSubDlg",
        .tile = {.icon = 360, .iconColor = kPaletteGoldenrodTile, .keys = "rz_finance_analysis"}};
    RegisterPage<CRZFinanceAnalysisSubDlg>(kRow);
}};
