// The distribution list as its row of the distribution lists.

#include "Tavo/tms/distribution/RZTMSDistributionMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/tms/distribution/DistributionColumns.h"

namespace
{

constexpr const char* kDistributionLeadColumns[] = {"accept_date", "number", "origin_station", "dest_station",
                                                    "dest_station_name"};
// These names carry no r_ prefix: collect_freight and collection_fee are different columns from
// r_collect_freight and r_collection_fee, and are not among the edited ones below.
constexpr const char* kDistributionPaymentsAndRemark[] = {"collect_freight", "collection_fee", "remark"};
// Joined at compile time, group by group: lead columns, state and goods, carrier, delivery fees,
// then payments and remark. Moving an argument moves its whole group, and a column added to one of
// the arrays above joins the list without a change here.
constexpr auto kDistributionColumns =
    JoinColumns(kDistributionLeadColumns, kDistributionStateAndGoods, kDistributionCarrier,
                kDistributionDeliveryFees, kDistributionPaymentsAndRemark);

// The columns that fee entry opens, each with the r_ prefix. This is not the same set as the
// fields of the fee dialog, which also shows r_unloading_fee and r_other_fee_remark but not
// r_collect_freight or r_collection_fee, so a new fee has to be considered in both places.
constexpr const char* kDistributionEditedColumns[] = {
    "r_total_fee",        "r_freight",         "r_forklift_fee",   "r_loading_fee",
    "r_warehouse_in_fee", "r_other_fee",       "r_delivery_fee",   "r_transit_fee",
    "r_damaged_fee",      "r_collect_freight", "r_collection_fee", "r_remark"};

// The path for the list; the dialog for a single waybill reads /api/queryRZDistribution instead.
constexpr ApiPathDef kDistributionPaths[] = {{kPathMainQuery, "/api/queryRZDistributionList"}};
constexpr const char* kDistributionEvents[] = {"event_department_changed"};

// Both fee commands name the same right, so entering and saving are granted together; 查看 names
// none.
constexpr ToolButtonDef kDistributionTools[] = {
    {.id = kCmdView, .caption = "查看", .padded = true, .roomAfter = 8},
    {.id = kCmdEnterFees, .caption = "费用录入", .right = "rz_distribution_fee_update", .padded = true},
    {.id = kCmdSaveFees, .caption = "费用保存", .right = "rz_distribution_fee_update", .padded = true},
};

// Cells open for typing in fee-entry mode only, so that every typed fee is in a marked row that
// 费用保存 sends.
const DistributionListVariant kDistributionList{.def = {.table = "RZ_DISTRIBUTION_FEE",
                                                        .mainList = CRZTMSDistributionMgSubDlg::kList,
                                                        .uiTable = "rz_distribution_info",
                                                        .caption = "分流记录:",
                                                        .stateField = "shipping_order_state",
                                                        .profileSection = "/tms/distribution_mg",
                                                        .paths = kDistributionPaths,
                                                        .events = kDistributionEvents,
                                                        .tools = kDistributionTools,
                                                        .columns = kDistributionColumns,
                                                        .layout = ListLayout::Own,
                                                        .excel = {.kind = 1},
                                                        .flatGrid = false,
                                                        .baseButtonRules = true,
                                                        .uneditableGrid = true},
                                                .queryType = "fee",
                                                .editedColumns = kDistributionEditedColumns};

} // namespace

// The class overrides nothing: what sets this page apart from the shared list page is held in
// kDistributionList. That constant has static storage, so it outlives a page built from it.
CRZTMSDistributionMgSubDlg::CRZTMSDistributionMgSubDlg(CWnd* pParentWnd)
    : CRZTMSDistributionListPage(pParentWnd, kDistributionList)
{
}

// className repeats the class's name as text, which the compiler does not compare with the
// template argument; renaming the class means changing both. kRow is static, so it stays valid
// after the lambda returns.
template <>
const PageRegistration kPageRegistration<CRZTMSDistributionMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 216,
                                       .keys = "rz_distribution_list",
                                       .title = "分流记录",
                                       .className = "CRZTMSDistributionMgSubDlg",
                                       .tile = {.icon = 345, .iconColor = kPaletteTurquoiseTile}};
    RegisterPageWithOpenArgs<CRZTMSDistributionMgSubDlg>(kRow);
}};
