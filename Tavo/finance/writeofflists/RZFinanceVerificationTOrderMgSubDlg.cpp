/*
 * Sets up the order write-off list with one of two column sets, chosen once while the page is
 * constructed. Both sets share the same head and tail and differ only in how they show the places
 * of an order: by region or by station. The joined sets are compile-time constants, and the
 * constructor hands one of them to the base through UseColumns.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

// The head ends at customer_name so that the place columns follow the customer directly in both
// sets.
constexpr const char* kTOrderHead[] = {"order_time",   "order_number", "order_type",    "b_t",
                                       "tos",          "is_submit",    "is_reconciled", "project_name",
                                       "project_type", "customer_name"};
// Three columns for each end of the route, the consignor's first and then the consignee's.
constexpr const char* kTOrderRegions[] = {"consignor_province", "consignor_city", "consignor_county",
                                          "consignee_province", "consignee_city", "consignee_county"};
// The station set needs a single column for each end, so it takes two columns where the region set
// takes six.
constexpr const char* kTOrderStations[] = {"origin_station", "dest_station"};
// A column added here or to the head reaches both sets; one that belongs to a single set goes into
// the region or station array.
constexpr const char* kTOrderTail[] = {"consignor_name",
                                       "settlement_type",
                                       "statement_state",
                                       "is_closed",
                                       "closed_remark",
                                       "total_fee",
                                       "v_total_fee",
                                       "v_amount",
                                       "r_amount",
                                       "p_total_fee",
                                       "v_p_total_fee",
                                       "supplier",
                                       "goods_name",
                                       "package_name",
                                       "piece",
                                       "weight",
                                       "volume",
                                       "consignee_name",
                                       "consignee_contact",
                                       "consignee_phone",
                                       "consignee_address",
                                       "consignor_contact",
                                       "consignor_phone",
                                       "consignor_address",
                                       "remark"};

// Joined in the order of the arguments: 10 head, 6 region and 25 tail names make 41 columns here,
// against 10 + 2 + 25 = 37 in the station set.
constexpr auto kTOrderRegionColumns = JoinColumns(kTOrderHead, kTOrderRegions, kTOrderTail);
constexpr auto kTOrderStationColumns = JoinColumns(kTOrderHead, kTOrderStations, kTOrderTail);

} // namespace

// The option is read only here, so a page that is already open keeps its columns if the session's
// option changes later. Without a session the station columns are used.
CRZFinanceVerificationTOrderMgSubDlg::CRZFinanceVerificationTOrderMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationTOrderMgSubDlg"))
{
    // The session's region option places the orders by province, city and county, else by station.
    if (theSession != nullptr && theSession->tOrderWithProvinceCityCounty)
        UseColumns(kTOrderRegionColumns);
    else
        UseColumns(kTOrderStationColumns);
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationTOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 292,
                                       .keys = "t_order_v_mg",
                                       .title = "订单核销",
                                       .width = 110,
                                       .className = "CRZFinanceVerificationTOrderMgSubDlg",
                                       .tile = {.icon = 370, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZFinanceVerificationTOrderMgSubDlg>(kRow);
}};
