// The distribution centre's stock pages: configuration, query bars with their fixed conditions,
// the button rows by right, the enabling rules of the centre and the cargo class of each row.

#include "Tavo/tms/distribution/RZTMSDistributionHistorySubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/ListColumnRuns.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/distribution/DistributionColumns.h"
#include "Tavo/tms/distribution/DistributionPageParts.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <span>

namespace
{

constexpr int kStockPageX = 10;
constexpr int kStockPageY = 8;
constexpr int kStockRowHeight = 32;
constexpr int kStockListY = kStockPageY + 45 + kListCaptionHeight;

constexpr const char* kDeliveryStockLeadColumns[] = {
    "accept_date",          "number",          "origin_station",   "dest_station", "dispatch_station_name",
    "shipping_order_state", "t_number",        "vehicle_number",   "driver_name",  "consignee_name",
    "consignee_contact",    "consignee_phone", "consignee_address"};
constexpr const char* kDeliveryStockTailColumns[] = {
    "prepay",         "receipt_pay",       "monthly",        "card",       "owed",
    "collect",        "collection_fee",    "delivery_fee",   "pickup_fee", "remark",
    "consignor_name", "consignor_contact", "consignor_phone"};
constexpr auto kDeliveryStockColumns =
    JoinColumns(kDeliveryStockLeadColumns, kGoodsDeliveryAndTotal, kDeliveryStockTailColumns);

// The station pair gives way to provinces, cities and counties when the option asks for them.
constexpr const char* kHistoryLeadColumns[] = {
    "accept_date", "number",         "note_count",  "origin_station", "dest_station",
    "t_number",    "vehicle_number", "driver_name", "carrier_name",   "dispatch_station_name"};
constexpr const char* kHistoryTailColumns[] = {
    "delivery_type", "dest_delivery_type", "freight",        "forklift_fee",
    "loading_fee",   "warehouse_in_fee",   "enter_door_fee", "upstairs_fee",
    "package_fee",   "road_fee",           "other_fee",      "total_fee",
    "collect",       "r_collect_freight",  "collection_fee", "r_collection_fee",
    "remark"};
constexpr auto kHistoryColumns =
    JoinColumns(kHistoryLeadColumns, kDistributionStateAndGoods, kHistoryTailColumns);

// The stock buttons; 取消自提 and 自提信息 in history mode only. A button shows with its right, and
// its command, from a key or a post too, runs only then.
constexpr ToolButtonDef StockTool(int id, const char* caption, const char* right, int extraWidth = 0)
{
    return {.id = id, .caption = caption, .right = right, .padded = true, .extraWidth = extraWidth};
}

constexpr ToolButtonDef kHistoryTools[] = {
    StockTool(kCmdNew, "开单", "rz_dist_s_order_new"),
    StockTool(kCmdInvalidate, "作废", "rz_dist_s_order_new", 12),
    StockTool(kCmdDelete, "删除", "rz_dist_s_order_new"),
    StockTool(kCmdDeliver, "送货", "dc_drayage_order_query"),
    StockTool(kCmdTransfer, "中转", "dc_transfer_order_query"),
    StockTool(kCmdBatchTransfer, "批中转", "dc_transfer_order_query"),
    StockTool(kCmdCustomerPickUp, "客户自提", "dc_customer_take"),
    StockTool(kCmdCancelCustomerPickUp, "取消自提", "dc_customer_untake"),
    StockTool(kCmdPickUpInfo, "自提信息", nullptr),
    StockTool(kCmdSetWaybillState, "设置状态", "rz_s_order_state_set"),
    StockTool(kCmdSetWarehouse, "设置仓库", "rz_s_order_warehouse_set")};
constexpr ToolButtonDef kDeliveryTools[] = {kHistoryTools[0], kHistoryTools[1], kHistoryTools[2],
                                            kHistoryTools[3], kHistoryTools[4], kHistoryTools[5],
                                            kHistoryTools[6], kHistoryTools[9], kHistoryTools[10]};
constexpr ToolButtonDef kSelfPickTools[] = {kHistoryTools[6], kHistoryTools[8]};

// The stock that waits for the door delivery, and the one that waits for the customer.
constexpr FixedQueryDef kDeliveryConditions[] = {{"delivery_type", "delivery|home_delivery"},
                                                 {"shipping_order_state", "waiting"}};
constexpr FixedQueryDef kSelfPickConditions[] = {{"delivery_type", "pickup"},
                                                 {"shipping_order_state", "waiting"}};

// The waybill list's stock form as one of the family's pages, made on first use, once the waybill
// list's own def is there. The history and delivery grids ask for their own columns of the
// centre's layout and tick their rows; the self-pick grid shows the waybill layout's columns in
// their order, without ticks.
struct StockVariant {
    const char* mainList;
    const char* uiTable;
    const char* dateCaption;
    std::span<const ToolButtonDef> tools;
    std::span<const char* const> columns;
    bool places;
};

ListPageDef StockPageOf(const ListPageDef& stock, const StockVariant& variant)
{
    ListPageDef def = stock;
    def.mainList = variant.mainList;
    def.uiTable = variant.uiTable;
    def.dateCaption = variant.dateCaption;
    def.tools = variant.tools;
    def.columns = variant.columns;
    if (!variant.places)
        def.columnRules.placesForStations = nullptr;
    return def;
}

constexpr const char* kCentreLayout = "ui_table_rz_shipping_order_dc";

const ListPageDef& HistoryPage(const ListPageDef& stock)
{
    static const ListPageDef def = StockPageOf(stock, {"ui_table_distribution_history_table", kCentreLayout,
                                                       "受理日期从", kHistoryTools, kHistoryColumns, true});
    return def;
}

const ListPageDef& DeliveryPage(const ListPageDef& stock)
{
    static const ListPageDef def =
        StockPageOf(stock, {"ui_table_distribution_center_delivery_list", kCentreLayout,
                            "受理日期从:", kDeliveryTools, kDeliveryStockColumns, false});
    return def;
}

const ListPageDef& SelfPickPage(const ListPageDef& stock)
{
    static const ListPageDef def = StockPageOf(stock, {"ui_table_distribution_history_table",
                                                       "ui_table_rz_shipping_order",
                                                       "受理日期从",
                                                       kSelfPickTools,
                                                       {},
                                                       false});
    return def;
}

// What the centre's button rules read of the current waybill.
struct StockRowFacts {
    bool rec = false;
    CString state;
    bool ownDepartment = false; // entered by the branch the user works in
    bool needPickup = false;
};

StockRowFacts FactsOf(const CRZTable* row)
{
    StockRowFacts facts;
    if (row == nullptr)
        return facts;
    facts.rec = true;
    facts.state = row->GetValue("shipping_order_state");
    facts.ownDepartment = CompareDigitStrings(row->GetValue("department_id").str(),
                                              DialogEnvironment().GetCurrentDepartmentId().str()) == 0;
    facts.needPickup = row->GetValue("need_pickup") == "1";
    return facts;
}

// The buttons the current waybill enables by its state and branch; their commands run only then.
struct StockRowRule {
    int id;
    bool (*allows)(const StockRowFacts&);
};

constexpr StockRowRule kStockRowRules[] = {
    {kCmdCustomerPickUp, [](const StockRowFacts& f) { return f.rec && f.state == "waiting"; }},
    {kCmdTransfer, [](const StockRowFacts& f) { return f.rec && f.state == "waiting"; }},
    {kCmdCancelCustomerPickUp, [](const StockRowFacts& f) { return f.rec && f.state == "served"; }},
    {kCmdPickUpInfo, [](const StockRowFacts& f) { return f.rec && f.state == "served"; }},
    {kCmdInvalidate,
     [](const StockRowFacts& f) {
         return f.ownDepartment && f.state == (f.needPickup ? "waiting_pickup" : "waiting");
     }},
    {kCmdDelete, [](const StockRowFacts& f) { return f.ownDepartment && f.state == "invalid"; }},
};

} // namespace

CRZTMSDistributionHistorySubDlg::CRZTMSDistributionHistorySubDlg(CWnd* pParentWnd)
    : CRZTMSDistributionHistorySubDlg(pParentWnd, HistoryPage(StockPageDef()))
{
}

CRZTMSDistributionHistorySubDlg::CRZTMSDistributionHistorySubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZTMSShippingOrderMgSubDlg(pParentWnd, def)
{
    m_apiPaths[kPathMainQuery] = "/api/queryDCSOrder";
    // The stock pages have no server-side export of their own.
    m_apiPaths[kPathExport].Empty();
    m_queryType = "receipt|fee";
    m_dcMode = 1;
}

CControlItem* CRZTMSDistributionHistorySubDlg::PlaceStockPage()
{
    DistributionBarWidths widths{};
    const int x = PlaceDistributionQueryFields(*this, Def()->dateCaption, m_numberExtra, widths);
    const int h = kStockRowHeight;
    const int y = kStockPageY;
    AddQueryButtons(x + 8, y, h);

    const bool ownColumns = !Def()->columns.empty();
    CControlItem* list =
        PlaceTmsPageGrid(*this,
                         {m_mainListName.str().c_str(), m_tableName.str().c_str(), Def()->uiTable, "",
                          ownColumns ? kFmtOwnColumns | kFmtListCheckBoxes : 0u},
                         kStockPageX, kStockListY);
    list->name_rc.SetRect(kStockPageX, kStockListY - kListCaptionHeight, kStockPageX + 10, kStockListY);
    return list;
}

void CRZTMSDistributionHistorySubDlg::OnLayout()
{
    CControlItem* bar = ListQueryBar(*this);
    for (const auto& [name, value] : m_fixedConditions)
        if (bar->FindItemSz(name) == nullptr)
            (void)bar->AddItem(name, "", value, "string", "", 32);
    CControlItem* list = PlaceStockPage();
    AddStockButtons(list);
    AddExcelButtons(list, 1, kStockListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    // At a large font on a narrow screen the stock buttons run under 导出EXCEL.
    if (list != nullptr)
        KeepExcelButtonsClearOfTools(*this, *list, Def()->tools);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDistributionHistorySubDlg::AddStockButtons(CControlItem* list)
{
    if (list != nullptr)
        (void)PlaceDistributionTools(*this, *list, Def()->tools);
}

void CRZTMSDistributionHistorySubDlg::AddQueryType(CAPPParamItem* params)
{
    CRZTMSShippingOrderMgSubDlg::AddQueryType(params);
    if (params != nullptr)
        params->SetChildValue("site_type", "dest");
}

void CRZTMSDistributionHistorySubDlg::UpdateButtons()
{
    const StockRowFacts facts = FactsOf(CurrentRow());
    for (const StockRowRule& rule : kStockRowRules)
        if (FindItemById(rule.id) != nullptr)
            EnableItemById(rule.id, rule.allows(facts) ? TRUE : FALSE);
    if (FindItemById(kCmdDeliver) != nullptr)
        EnableItemById(kCmdDeliver, TRUE);
}

int CRZTMSDistributionHistorySubDlg::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key, a post or, for the pickup commands, as
    // the row menu's id, which the centre's menu greys: each counts as its button. One of the
    // family's buttons that this page does not build (配送库's 取消自提, 自提库's 作废) runs from
    // none of them, nor one without its right; the waybill list checks the rights of the buttons'
    // own ids.
    const int button = id == kCmdMenuCancelCustomerPickUp ? kCmdCancelCustomerPickUp
                       : id == kCmdMenuCustomerPickUp     ? kCmdCustomerPickUp
                       : id == kCmdMenuPickUpInfo         ? kCmdPickUpInfo
                                                          : id;
    const auto lists = [button](std::span<const ToolButtonDef> tools) {
        return std::any_of(tools.begin(), tools.end(),
                           [button](const ToolButtonDef& tool) { return tool.id == button; });
    };
    if (lists(kHistoryTools) && !lists(Def()->tools))
        return 1;
    if (button != id && ToolRefused(Def()->tools, button))
        return 1;
    // Nor does one whose button the current waybill greys (取消自提 on a waybill not fetched,
    // 客户自提 on one already fetched).
    const StockRowFacts facts = FactsOf(CurrentRow());
    for (const StockRowRule& rule : kStockRowRules)
        if (rule.id == button && !rule.allows(facts))
            return 1;
    // Run as the button, past the waybill list's check of its greyed menu entry.
    return CRZTMSShippingOrderMgSubDlg::OnCommandId(code, button);
}

CString CRZTMSDistributionHistorySubDlg::ClassifyWeightVolume(const CString& weight, const CString& volume)
{
    const INT64 w = ParseFixedPoint(weight.str(), 6);
    if (weight.IsEmpty() || w <= 0)
        return {};
    const INT64 v = ParseFixedPoint(volume.str(), 6);
    // volume / weight >= 5 is bulky, <= 3 heavy: compared as v >= 5w and v <= 3w.
    if (v >= 5 * w)
        return "泡货";
    if (v <= 3 * w)
        return "重货";
    return "重泡";
}

void CRZTMSDistributionHistorySubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr && m_tableName == "RZ_SHIPPING_ORDER") {
        const CString kind =
            ClassifyWeightVolume(row->GetChildValue("weight").c_str(), row->GetChildValue("volume").c_str());
        if (!kind.IsEmpty())
            row->SetChildValue("weight_or_volume", kind.str());
    }
    CMyDialog::FormatRecord(row);
}

CRZTMSDistributionDeliverySubDlg::CRZTMSDistributionDeliverySubDlg(CWnd* pParentWnd)
    : CRZTMSDistributionHistorySubDlg(pParentWnd, DeliveryPage(StockPageDef()))
{
    m_apiPaths[kPathMainQuery] = "/api/queryDCSOrderInventory";
    m_fixedConditions = kDeliveryConditions;
}

CRZTMSDistributionSelfPickSubDlg::CRZTMSDistributionSelfPickSubDlg(CWnd* pParentWnd)
    : CRZTMSDistributionHistorySubDlg(pParentWnd, SelfPickPage(StockPageDef()))
{
    m_numberExtra = 80;
    m_fixedConditions = kSelfPickConditions;
}
