// The distribution-fee list: its row of the distribution lists, a row's totals after an edit and
// the row menu.

#include "Tavo/tms/distribution/RZTMSDistributionFeeMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/distribution/DistributionColumns.h"
#include "platform/windows/Menu.h"
#include "src/numbers/FixedPoint.h"

#include <mutex>
#include <string>

namespace
{

// JoinColumns below strings these runs together with the shared ones from DistributionColumns.h,
// in the order of its arguments.
constexpr const char* kFeeLeadColumns[] = {"accept_date",    "number",       "is_direct",
                                           "origin_station", "dest_station", "dest_station_name"};
constexpr const char* kFeeReceivedFees[] = {
    "collect",        "v_c_collect",    "collection_fee", "v_c_collection_fee", "r_transit_fee",
    "r_freight",      "r_forklift_fee", "r_loading_fee",  "r_warehouse_in_fee", "r_other_fee",
    "r_delivery_fee", "r_total_fee",    "r_remark"};
constexpr const char* kFeeRemark[] = {"remark"};
constexpr auto kFeeColumns = JoinColumns(kFeeLeadColumns, kDistributionStateAndGoods, kFeeReceivedFees,
                                         kDistributionDeliveryFees, kDistributionCarrier, kFeeRemark);

// r_delivery_fee and r_total_fee are left out because RecalcFeeRow writes them. r_damaged_fee and
// r_remark can be typed but enter neither sum.
constexpr const char* kFeeEditedColumns[] = {"r_freight",          "r_forklift_fee", "r_loading_fee",
                                             "r_warehouse_in_fee", "r_other_fee",    "r_transit_fee",
                                             "r_damaged_fee",      "r_remark"};

constexpr ApiPathDef kFeePaths[] = {{kPathMainQuery, "/api/queryRZDistributionFee"},
                                    {kPathVerify, "/api/verifyRZDistribution"},
                                    {kPathUnverify, "/api/unverifyRZDistribution"}};
constexpr const char* kFeeEvents[] = {"event_department_changed"};

// 查看 names no right, so it is there for everyone. Entering and saving fees share one right, as do
// setting and cancelling direct delivery, so each pair shows or hides together.
constexpr ToolButtonDef kFeeTools[] = {
    {.id = kCmdView, .caption = "查看", .padded = true},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_distribution_verify", .padded = true},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "rz_distribution_unverify",
     .padded = true,
     .roomAfter = 8},
    {.id = kCmdEnterFees, .caption = "费用录入", .right = "rz_distribution_fee_update", .padded = true},
    {.id = kCmdSaveFees,
     .caption = "费用保存",
     .right = "rz_distribution_fee_update",
     .padded = true,
     .roomAfter = 8},
    {.id = kCmdSetDirectDelivery,
     .caption = "大车直送",
     .right = "rz_distribution_direct_set",
     .padded = true},
    {.id = kCmdCancelDirectDelivery,
     .caption = "取消直送",
     .right = "rz_distribution_direct_set",
     .padded = true},
};

// Cells open for typing only in fee-entry mode.
const DistributionListVariant kFeeList{.def = {.table = "RZ_DISTRIBUTION_FEE",
                                               .mainList = CRZTMSDistributionFeeMgSubDlg::kList,
                                               .uiTable = "ui_table_rz_distribution_fee_info",
                                               .caption = "分流费管理:",
                                               .stateField = "shipping_order_state",
                                               .profileSection = "/tms/distribution_fee_mg",
                                               .paths = kFeePaths,
                                               .events = kFeeEvents,
                                               .tools = kFeeTools,
                                               .columns = kFeeColumns,
                                               .layout = ListLayout::Own,
                                               .excel = {.kind = 1},
                                               .combos = {.branch = true},
                                               .flatGrid = false,
                                               .baseButtonRules = true,
                                               .uneditableGrid = true},
                                       .queryType = "fee|s_fee",
                                       .editedColumns = kFeeEditedColumns};

// The parts of the delivery charge.
constexpr const char* kDeliveryParts[] = {"r_freight", "r_loading_fee", "r_warehouse_in_fee",
                                          "r_forklift_fee", "r_other_fee"};

// Exact match against the whole name; an empty name matches none of the lists used here.
bool IsDistributionFeeColumn(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

// Makes the row menu's resource known under kRowMenu, so that BuildRowMenu can load it by that id.
// The once flag lets it be called at each opening of the menu while the rows are registered a
// single time.
void RegisterDistributionFeeMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem rows;
        // The outer entry is only the holder; the commands sit in its items, and they are what
        // BuildRowMenu greys by id.
        rows.flags = MF_POPUP;
        rows.text = "分流费管理";
        rows.items = {{MF_STRING, kCmdMenuSetDirectDelivery, "大车送货", {}},
                      {MF_STRING, kCmdMenuCancelDirectDelivery, "取消大车送货", {}},
                      {MF_SEPARATOR, 0, "", {}},
                      {MF_STRING, kCmdMenuVerify, "审核", {}},
                      {MF_STRING, kCmdMenuUnverify, "取消审核", {}}};
        RegisterMenuResource(CRZTMSDistributionFeeMgSubDlg::kRowMenu, {std::move(rows)});
    });
}

} // namespace

CRZTMSDistributionFeeMgSubDlg::CRZTMSDistributionFeeMgSubDlg(CWnd* pParentWnd)
    : CRZTMSDistributionListPage(pParentWnd, kFeeList)
{
}

// Works out the row's sums from the grid cells, depending on which column was edited. With freight
// 100, loading 20, warehouse 0, forklift 30 and other 5, an edit of any of these gives a delivery
// charge of 155; with a transit fee of 45 the total is 200.
void CRZTMSDistributionFeeMgSubDlg::RecalcFeeRow(int rowId, const CString& column)
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    // A column missing from the grid counts as 0, so a layout without it still adds up.
    const auto fee = [&](const char* name) {
        return grid->FindColumnByName(name) != nullptr ? ParseFee(grid->GetItemTextByName(rowId, name)) : 0;
    };
    // The amount goes to both the cell and the record behind it, so that what is shown and what is
    // held agree. Either may be missing: a column absent from the grid still reaches the record.
    const auto write = [&](const char* name, INT64 amount) {
        if (grid->FindColumnByName(name) != nullptr)
            grid->SetItemTextByName(rowId, name, FormatFixed(amount));
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue(name, FormatFixed(amount));
    };
    INT64 delivery = 0;
    bool fits = true;
    // The same five names as kDeliveryParts. Keep the two in step: a name only here would start
    // the sum without being in it, one only there would be summed but not start it.
    if (IsDistributionFeeColumn(
            column, {"r_freight", "r_loading_fee", "r_warehouse_in_fee", "r_forklift_fee", "r_other_fee"})) {
        // Once an addition overflows, fits stays false and the remaining parts are skipped.
        for (const char* part : kDeliveryParts)
            fits = fits && FixedCheckedAdd(delivery, fee(part), delivery);
        if (fits)
            write("r_delivery_fee", delivery);
    } else if (IsDistributionFeeColumn(column, {"r_transit_fee", "r_delivery_fee"})) {
        // Here the delivery charge is taken as it stands and not summed again from its parts: with
        // 155 in the cell, changing the transit fee from 45 to 60 gives a total of 215.
        delivery = fee("r_delivery_fee");
    } else {
        // Other columns, r_remark and r_damaged_fee among them, leave both sums alone.
        return;
    }
    INT64 total = 0;
    fits = fits && FixedCheckedAdd(delivery, fee("r_transit_fee"), total);
    // Amounts past 64 bits write nothing.
    if (!fits) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    write("r_total_fee", total);
}

// Reacts only to the fee grid; a change in another list goes straight to the base. The sums are
// worked out before the base is called, so it meets the row with its new totals.
void CRZTMSDistributionFeeMgSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GetMainListControl();
    if (list != nullptr && grid != nullptr && list->id == static_cast<int>(listId)) {
        const int rowId = GridParamRowId(lParam);
        if (const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam)); column != nullptr) {
            // The row is marked dirty even when the column feeds no sum, since a typed remark has
            // to be saved too.
            RecalcFeeRow(rowId, column->Name());
            if (CRZTable* record = grid->GetItemData(rowId))
                record->SetValue("is_dirty", "1");
        }
    }
    CRZTMSMainClientSubDlg::OnListRowChanged(listId, lParam);
}

bool CRZTMSDistributionFeeMgSubDlg::BuildRowMenu(CMenu& menu)
{
    // Must come before LoadedPopup, which asks for the menu by its id.
    RegisterDistributionFeeMenu();
    CMenu* popup = LoadedPopup(menu, kRowMenu);
    if (popup == nullptr)
        return false;
    const CRZTable* row = CurrentRow();
    // Both flags are false without a current row, so the entries below test the row again;
    // otherwise 审核 and 大车送货 would be open with nothing selected. A verified row that is not
    // direct, with the right held, opens 取消审核 and 大车送货 and greys the other two.
    const bool verified = row != nullptr && row->GetValue("is_verified") == "1";
    const bool direct = row != nullptr && row->GetValue("is_direct") == "1";
    // Only the two direct-delivery entries are greyed by right here; 审核 and 取消审核 follow the row's
    // state alone.
    const bool directRight = HasPermission("rz_distribution_direct_set");
    const auto set = [popup](UINT id, bool on) {
        EnableMenuItem(popup, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    set(kCmdMenuVerify, row != nullptr && !verified);
    set(kCmdMenuUnverify, row != nullptr && verified);
    set(kCmdMenuSetDirectDelivery, directRight && row != nullptr && !direct);
    set(kCmdMenuCancelDirectDelivery, directRight && row != nullptr && direct);
    return true;
}

void CRZTMSDistributionFeeMgSubDlg::ShowContextMenu(int x, int y)
{
    // The menu is filled through BuildRowMenu, so its greying follows the row current at that
    // moment.
    TrackBuiltMenu(this, {x, y}, [this](CMenu& menu) { return BuildRowMenu(menu); });
}

template <>
const PageRegistration kPageRegistration<CRZTMSDistributionFeeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 139,
                                       .keys = "rz_distribution_fee",
                                       .title = "分流费管理",
                                       .className = "CRZTMSDistributionFeeMgSubDlg",
                                       .tile = {.icon = 345, .iconColor = kPaletteTurquoiseTile}};
    RegisterPageWithOpenArgs<CRZTMSDistributionFeeMgSubDlg>(kRow);
}};
