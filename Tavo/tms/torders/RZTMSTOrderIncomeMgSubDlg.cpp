// The T-order income list: its def; the rest is the list base's.

#include "Tavo/tms/torders/RZTMSTOrderIncomeMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/tms/orders/OrderListColumns.h"
#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

BEGIN_MESSAGE_MAP(CRZTMSTOrderIncomeMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr auto kTOrderIncomeColumns =
    JoinColumns({"order_time", "order_number", "tos", "customer_name"}, kTOrderGoodsColumns, kPartyColumns,
                kOrderFeeColumns, {"total_fee", "remark"});

const ApiPathDef kTOrderIncomePaths[] = {
    {kPathMainQuery, "/api/queryRZTOrder"},   {kPathInvalidate, "/api/invalidRZTOrder"},
    {kPathRestore, "/api/uninvalidRZTOrder"}, {kPathDelete, "/api/deleteRZTOrder"},
    {kPathVerify, "/api/verifyRZTOrder"},     {kPathUnverify, "/api/unverifyRZTOrder"},
};

const char* const kTOrderIncomeEvents[] = {"rz_t_order"};

// Without an import path the page offers export only, at the caption row's right end.
constexpr ListPageDef kTOrderIncomePage = TOrderMoneyListForm({
    .table = "RZ_T_ORDER",
    .mainList = CRZTMSTOrderIncomeMgSubDlg::kMainList,
    .uiTable = CRZTMSTOrderIncomeMgSubDlg::kLayout,
    .caption = "订单列表:",
    .profileSection = "/tms/t_order_income_mg",
    .paths = kTOrderIncomePaths,
    .events = kTOrderIncomeEvents,
    .columns = kTOrderIncomeColumns,
    .excel = {.kind = 1},
    .dateCaption = "下单日期从:",
    .queryType = "fee",
});

} // namespace

CRZTMSTOrderIncomeMgSubDlg::CRZTMSTOrderIncomeMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTOrderIncomePage)
{
    m_keyColumn = "order_number";
}

template <>
const PageRegistration kPageRegistration<CRZTMSTOrderIncomeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 279,
                                       .keys = "rz_t_order_income_mg",
                                       .title = "订单收入",
                                       .className = "CRZTMSTOrderIncomeMgSubDlg",
                                       .tile = {.icon = 337, .iconColor = kPaletteSandyBrownTile}};
    RegisterPage<CRZTMSTOrderIncomeMgSubDlg>(kRow);
}};
