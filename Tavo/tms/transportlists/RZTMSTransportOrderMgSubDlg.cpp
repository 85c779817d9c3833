// The transport order list: configuration, the query bar, the grid and the buttons above it, the
// default columns and the values a row shows.

#include "Tavo/tms/transportlists/RZTMSTransportOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <vector>

BEGIN_MESSAGE_MAP(CRZTMSTransportOrderMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTransportOrderTable = "RZ_TRANSPORT_ORDER";
constexpr const char* kTransportOrderLayout = "ui_table_rz_transport_order";

constexpr const char* kTransportOrderColumns[] = {"dispatch_time",
                                                  "number",
                                                  "department_name",
                                                  "days_out",
                                                  "is_verified",
                                                  "update_count",
                                                  "need_insurance",
                                                  "damaged_count",
                                                  "transport_order_state",
                                                  "transport_type",
                                                  "dispatch_station_name",
                                                  "dest_station_name",
                                                  "vehicle_number",
                                                  "driver_name",
                                                  "driver_phone",
                                                  "freight",
                                                  "s_total_fee",
                                                  "d_total_fee",
                                                  "r_total_fee",
                                                  "transit_fee",
                                                  "loading_fee",
                                                  "unloading_fee",
                                                  "delivery_fee",
                                                  "forklift_fee",
                                                  "landing_fee",
                                                  "detention_fee",
                                                  "premium_amount",
                                                  "profit",
                                                  "profit_rate",
                                                  "prepay",
                                                  "collect",
                                                  "receipt_pay",
                                                  "oil_card",
                                                  "oil_card_number",
                                                  "total_piece",
                                                  "total_weight",
                                                  "total_volume",
                                                  "total_orders",
                                                  "out_type",
                                                  "consignee_name",
                                                  "consignee_contact",
                                                  "consignee_address",
                                                  "consignee_phone",
                                                  "consignor_address",
                                                  "consignor_phone",
                                                  "consignor_name",
                                                  "insured_amount",
                                                  "settlement_type",
                                                  "loading_header_name",
                                                  "requirement",
                                                  "remark",
                                                  "batch_number"};

bool DepartStepShown()
{
    return theSession != nullptr && theSession->transportOrderHasLoaded;
}

// 发车 and 取消发车 only where the company has a loaded step; the room after 删除 stays whether or
// not the buttons around it are there. The transport rules enable the buttons, then each its own
// over the acting rows' states; 运输跟踪 stays greyed.
const ToolButtonDef kTransportOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_transport_order_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_transport_order_invalid"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "rz_transport_order_delete",
     .enable = ToolEnable::WhenActingState,
     .value = "invalid",
     .roomAfter = 20},
    {.id = kCmdDepart,
     .caption = "发车",
     .right = "rz_transport_order_depart",
     .enable = ToolEnable::WhenActingState,
     .value = "loaded",
     .shownWhen = DepartStepShown},
    {.id = kCmdUndepart,
     .caption = "取消发车",
     .right = "rz_transport_order_undepart",
     .enable = ToolEnable::WhenActingState,
     .value = "working",
     .shownWhen = DepartStepShown},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new", .enable = ToolEnable::Never},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "rz_transport_order_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "rz_transport_order_unarrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working|arrived"},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "rz_transport_order_verify",
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "is_verified",
     .value = "1"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "rz_transport_order_unverify",
     .enable = ToolEnable::WhenActingField,
     .field = "is_verified",
     .value = "1"},
};

constexpr ApiPathDef kTransportOrderPaths[] = {{kPathMainQuery, "/api/queryRZTransportOrder"},
                                               {kPathImport, "/api/importRZTransportOrder"},
                                               {kPathInvalidate, "/api/invalidRZTransportOrder"},
                                               {kPathDelete, "/api/deleteRZTransportOrder"},
                                               {kPathVerify, "/api/verifyRZTransportOrder"},
                                               {kPathUnverify, "/api/unverifyRZTransportOrder"},
                                               {kPathDriverLookup, "/api/queryRZTransportOrderDriver"},
                                               {kPathVehicleLookup, "/api/queryRZTransportOrderVehicle"}};

constexpr const char* kTransportOrderEvents[] = {"rz_transport_order", "event_department_changed"};

// The vehicle and the driver from the service's lists, the state by its code.
constexpr QueryFieldDef kTransportOrderBar[] = {
    {.name = "vehicle_number",
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "vehicle_number",
     .lookupTable = true,
     .flags = kFmtFramed | kFmtComboEmptyEntry,
     .valueMore = -10},
    {.name = "driver_name",
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "driver_name",
     .lookupTable = true,
     .flags = kFmtFramed,
     .valueMore = -10},
    {.name = "transport_order_state",
     .kind = "combo",
     .captionLess = 30,
     .flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst,
     .valueMore = -10},
};

// The query row measured in the page's own font, the list 8 px under it with a caption 90 wide;
// the page places its buttons and the Excel buttons itself.
constexpr ListPageDef TransportOrderDef()
{
    ListPageDef def{
        .table = kTransportOrderTable,
        .mainList = CRZTMSTransportOrderMgSubDlg::kList,
        .uiTable = kTransportOrderLayout,
        .caption = "派车记录:",
        .stateField = "transport_order_state",
        .profileSection = "/tms/transport_order_mg",
        .paths = kTransportOrderPaths,
        .events = kTransportOrderEvents,
        .tools = kTransportOrderTools,
        .queryFields = kTransportOrderBar,
        .columns = kTransportOrderColumns,
        .excel = {.kind = 0, .importKind = "transport_order", .importUITable = kTransportOrderLayout},
        .bar = {.captionWidth = 80, .branchCaptionLess = 20},
        .combos = {.branch = true},
        .flatGrid = false,
        .baseButtonRules = true,
        .dateCaption = "派车时间从:",
        .captionRow = {.listGap = 8, .width = 90},
        .ownColumns = true,
        .paletteGridLines = false};
    def.ownToolRow = true;
    def.bar.pageFontWidths = true;
    def.lookups.drivers = true;
    def.lookups.vehicles = true;
    def.queryType = "fee|finance";
    return def;
}

const ListPageDef kTransportOrderPage = TransportOrderDef();

} // namespace

CRZTMSTransportOrderMgSubDlg::CRZTMSTransportOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTransportOrderPage)
{
    m_arrivalPath = "/api/arrivedRZTransportOrder";
    m_cancelArrivalPath = "/api/unarrivedRZTransportOrder";
    m_attachmentType = "transport";
}

void CRZTMSTransportOrderMgSubDlg::OnLayout()
{
    CRZTMSMainClientSubDlg::OnLayout();
    CControlItem* list = FindItem(kList);
    if (list == nullptr)
        return;
    AddButtonBar(list);
    // The row above the grid is the tools'; the Excel buttons stand at the query bar's right end.
    const bool importing = HasPermission("rz_transport_order_import");
    AddExcelButtons(list, importing ? 3 : 1, list->value_rc.top - kListCaptionHeight, list->value_rc.right,
                    kCmdExportWorkbook, kCmdExportWorkbook, importing ? kCmdImportWorkbook : 0,
                    GetSafeHwnd() != nullptr);
}

void CRZTMSTransportOrderMgSubDlg::AddButtonBar(CControlItem* list)
{
    if (list == nullptr)
        return;
    const std::vector<ListToolbarButton> buttons = ToolbarButtonsByRight(kTransportOrderTools);
    // The check stands right of the grid's caption, which it would otherwise cover.
    const CSize size = TmsToolButtonSize(*this, true);
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    const int x = AddShowSelectedOnlyCheck(list->value_rc.left + 100, top);
    if (CControlItem* box = FindItem("show_select_only"))
        MakeItemWindow(box);
    (void)PlaceListToolbar(*this, *list, x, buttons.data(), buttons.size());
}

void CRZTMSTransportOrderMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    ++m_rowsFormatted;
    // Overdue days mean nothing once the order has arrived, nor below zero.
    if (CAPPParamItem* daysOut = row->FindChild("days_out")) {
        if (std::atoll(daysOut->value.c_str()) < 0 || row->GetChildValue(m_stateField.str()) == "arrived")
            daysOut->value.clear();
    }
    // The base shows an invalidated order's state as "invalid".
    CRZTMSMainClientSubDlg::FormatRecord(row);
}

void CRZTMSTransportOrderMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.branchValueWidth = plan.valueWidth - 10;
}

template <>
const PageRegistration kPageRegistration<CRZTMSTransportOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 206,
                                       .keys = "rz_transport_order_mg",
                                       .title = "发车记录",
                                       .className = "CRZTMSTransportOrderMgSubDlg",
                                       .tile = {.icon = 339, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPageWithOpenArgs<CRZTMSTransportOrderMgSubDlg>(kRow);
}};
