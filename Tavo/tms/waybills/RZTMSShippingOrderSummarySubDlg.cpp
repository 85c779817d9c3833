// The waybill summary page: its def (the 65 default columns, the paths, the buttons), the query
// bar and the tool row; the query, paging, the record actions and the export are the list base's.

#include "Tavo/tms/waybills/RZTMSShippingOrderSummarySubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/windows/MessageMap.h"

#include <string_view>

BEGIN_MESSAGE_MAP(CRZTMSShippingOrderSummarySubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kWaybillSummaryX = 10;
constexpr int kWaybillSummaryY = 8;
constexpr int kWaybillSummaryRowHeight = 32;
constexpr int kWaybillSummaryToolRow = 28;
constexpr int kWaybillSummaryToolGap = 4;
constexpr int kWaybillSummaryListY = kWaybillSummaryY + kWaybillSummaryRowHeight + 5 + kWaybillSummaryToolRow;

constexpr const char* kWaybillSummaryColumns[] = {
    // the waybill
    "accept_date", "number", "department_name", "shipping_order_state", "origin_station", "dest_station",
    "consignor_name", "goods_name", "package_name", "piece", "weight", "volume", "delivery_type",
    // its money
    "total_fee", "settlement_type", "prepay", "owed", "receipt_pay", "monthly", "card", "collect",
    "collection_fee", "rebate", "tax_amount", "increase_fee", "decrease_fee",
    // the destination branch
    "dest_station_name",
    // line-haul truck
    "t_dispatch_time", "t_number", "t_driver_name", "t_vehicle_number", "t_total_fee", "t_other_cost",
    "t_collect_card", "t_oil_card",
    // transfer
    "ts_dispatch_time", "ts_number", "ts_carrier_name", "ts_total_fee",
    // short haul
    "d_dispatch_time", "d_number", "d_carrier_name", "d_driver_name", "d_vehicle_number", "d_freight",
    "d_loading_fee", "d_forklift_fee", "d_other_fee", "d_other_fee_remark", "d_damaged_fee", "d_total_fee",
    // distribution, planned then actual
    "r_dispatch_time", "r_number", "r_carrier_name", "r_driver_name", "r_vehicle_number", "r_delivery_fee",
    "r_transit_fee", "r_total_fee", "r_r_delivery_fee", "r_r_transit_fee", "r_r_total_fee",
    // the result
    "profit", "profit_rate", "remark"};

constexpr ApiPathDef kWaybillSummaryPaths[] = {{kPathMainQuery, "/api/querySOrderSummary"},
                                               {kPathInsert, "/api/insertRZSOrder"},
                                               {kPathInvalidate, "/api/invalidRZSOrder"},
                                               {kPathRestore, "/api/uninvalidRZSOrder"},
                                               {kPathDelete, "/api/deleteRZSOrder"},
                                               {kPathVerify, "/api/verifyRZSOrder"},
                                               {kPathUnverify, "/api/unverifyRZSOrder"}};
constexpr const char* kWaybillSummaryEvents[] = {"rz_shipping_order", "event_department_changed"};

// Each button as wide as "回单管理" and a fifth, 4 px apart.
constexpr ToolButtonDef kWaybillSummaryTools[] = {
    {.id = kCmdView, .caption = "查看", .fifthWider = true},
    {.id = kCmdSecondTransfer,
     .caption = "二次中转",
     .shownWhen = &CRZTMSShippingOrderSummarySubDlg::OffersSecondTransfer,
     .fifthWider = true}};

// The page lays out its own query bar; the transport rules enable its buttons.
const ListPageDef kWaybillSummaryPage{.table = "RZ_SHIPPING_ORDER",
                                      .mainList = CRZTMSShippingOrderSummarySubDlg::kMainList,
                                      .uiTable = CRZTMSShippingOrderSummarySubDlg::kLayout,
                                      .caption = "运单管理:",
                                      .stateField = "shipping_order_state",
                                      .profileSection = "/tms/shipping_order_summary",
                                      .paths = kWaybillSummaryPaths,
                                      .events = kWaybillSummaryEvents,
                                      .tools = kWaybillSummaryTools,
                                      .columns = kWaybillSummaryColumns,
                                      .layout = ListLayout::Own,
                                      .importKind = "temp_s_order",
                                      .importUITable = "ui_table_rz_shipping_order",
                                      .flatGrid = false,
                                      .baseButtonRules = true};

} // namespace

CRZTMSShippingOrderSummarySubDlg::CRZTMSShippingOrderSummarySubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kWaybillSummaryPage)
{
}

bool CRZTMSShippingOrderSummarySubDlg::OffersSecondTransfer()
{
    return HasPermission("rz_transfer_order_new") && !HasPermission("rz_transfer_order_out") &&
           !HasPermission("rz_transfer_order_self");
}

BOOL CRZTMSShippingOrderSummarySubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    QueryConsignorNameCondition();
    FillDestStationCombo();
    return TRUE;
}

void CRZTMSShippingOrderSummarySubDlg::OnLayout()
{
    CSize measured;
    const int Lc = FitLabelWidth(70);
    const int Ld = FitDateWidth(100);
    const int h = kWaybillSummaryRowHeight;
    const int y = kWaybillSummaryY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("shipping_order_state") == nullptr;
    int x = kWaybillSummaryX;
    x += AddDateRange(bar, "受理日期从:", Lc, Ld, x, y, h, false);
    struct SummaryBarCombo {
        const char* name;
        const char* caption;
        int valueWidth;
    };
    const SummaryBarCombo combos[] = {
        {"consignor_name", "发货单位:", Ld * 3 / 2}, {"shipping_order_state", "状态:", Ld}, {"dest_station", "到站:", Ld}};
    for (const SummaryBarCombo& combo : combos) {
        CControlItem* item = bar->FindItemSz(combo.name);
        if (item == nullptr) {
            item = bar->AddItem(combo.name, combo.caption, "", "string", "combo", 32);
            const std::string_view name = combo.name;
            if (name == "shipping_order_state") {
                item->table_name = "RZ_CONSTANT";
                item->table_code_item_name = "code";
                item->table_descr_item_name = "descr";
                item->table_type_item_name = "type";
                item->table_type_item_value = "shipping_order_state";
            } else {
                item->table_code_item_name = "id";
                item->table_descr_item_name = name == "consignor_name" ? "consignor_name" : "name";
                (void)GetOrAddTableContainer(*item);
            }
        }
        item->name_rc.SetRect(x, y, x + Lc, y + h);
        item->value_rc.SetRect(x + Lc, y, x + Lc + combo.valueWidth, y + h);
        x += Lc + combo.valueWidth;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, Lc - 20, Ld, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kMainList, "RZ_SHIPPING_ORDER", kLayout, "运单管理:", kFmtOwnColumns | kFmtListCheckBoxes},
        kWaybillSummaryX, kWaybillSummaryListY);
    MeasureText("运单管理:", measured);
    list->name_rc.SetRect(kWaybillSummaryX, kWaybillSummaryListY - kWaybillSummaryToolRow,
                          kWaybillSummaryX + measured.cx + 30, kWaybillSummaryListY);
    AddToolbar(list);
    AddExcelButtons(list, 1, kWaybillSummaryListY, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSShippingOrderSummarySubDlg::AddToolbar(CControlItem* list)
{
    const CSize size = TmsToolButtonSize(*this, true);
    const int top = kWaybillSummaryListY - kWaybillSummaryToolRow + (kWaybillSummaryToolRow - size.cy) / 2;
    const int x = AddShowSelectedOnlyCheck(list->name_rc.right + 10, top);
    MakeItemWindow(FindItem("show_select_only"));
    (void)PlaceToolButtons(*this, x, top, Def()->tools, size.cy, kWaybillSummaryToolGap);
}
