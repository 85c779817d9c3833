#include "Tavo/tms/orders/RZTMSOrderIncomeMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/orders/OrderListColumns.h"
#include "Tavo/tms/orders/OrderListForm.h"

namespace
{

constexpr auto kIncomeColumns =
    JoinColumns({"po_time", "number", "order_type", "order_state", "customer_name", "business_type"},
                kOrderGoodsColumns, kPartyColumns, kOrderFeeColumns, {"total_fee", "remark"});

const QueryFieldDef kIncomeBar[] = {kOrderNumberField, kOrderCustomerField};

const ApiPathDef kIncomePaths[] = {{kPathMainQuery, "/api/queryRZOrder"},
                                   {kPathImport, "/api/importRZOrderFee"}};

constexpr const char* kIncomeEvents[] = {"rz_order"};

const ListPageDef kIncomePage = OrderListForm(
    {.table = "RZ_ORDER",
     .mainList = CRZTMSOrderIncomeMgSubDlg::kMainList,
     .uiTable = CRZTMSOrderIncomeMgSubDlg::kUITable,
     .caption = "订单列表:",
     .stateField = "order_state",
     .profileSection = "/tms/order_income_mg",
     .paths = kIncomePaths,
     .events = kIncomeEvents,
     .queryFields = kIncomeBar,
     .columns = kIncomeColumns,
     .excel = {.importKind = "rz_order_fee", .importUITable = CRZTMSOrderIncomeMgSubDlg::kUITable},
     .dateCaption = "下单日期从:",
     .queryType = "fee|sum"});

} // namespace

CRZTMSOrderIncomeMgSubDlg::CRZTMSOrderIncomeMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kIncomePage)
{
}

template <>
const PageRegistration kPageRegistration<CRZTMSOrderIncomeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 203,
                                       .keys = "rz_order_income_mg",
                                       .title = "订单收入",
                                       .className = "CRZTMSOrderIncomeMgSubDlg",
                                       .tile = {.icon = 337, .iconColor = kPaletteSandyBrownTile}};
    RegisterPage<CRZTMSOrderIncomeMgSubDlg>(kRow);
}};
