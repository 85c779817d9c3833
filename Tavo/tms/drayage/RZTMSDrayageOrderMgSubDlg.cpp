#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"

namespace
{

constexpr const char* kDrayageRunColumns[] = {
    "dispatch_time",  "depart_time",      "number",         "department_name",    "drayage_order_state",
    "is_reconciled",  "is_verified",      "update_count",   "damaged_count",      "pic_count",
    "transport_type", "vehicle_number",   "driver_name",    "driver_phone",       "total_piece",
    "total_weight",   "total_volume",     "total_orders",   "settlement_type",    "total_fee",
    "prepay",         "receipt_pay",      "monthly",        "oil_card",           "collect",
    "c_collect",      "c_collection_fee", "increase_fee",   "decrease_fee",       "d_damaged_fee",
    "d_freight",      "d_loading_fee",    "d_forklift_fee", "d_warehouse_in_fee", "d_other_fee",
    "back",           "remark",           "batch_number"};

// Runs depart from a loaded step only where the company has one; the room before the departure
// and arrival group stays either way. The buttons of a run's state follow the acting rows' states.
const ToolButtonDef kDrayageRunTools[] = {
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "rz_drayage_order_invalid",
     .enable = ToolEnable::WhenActingState,
     .value = "working|loaded"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "rz_drayage_order_delete",
     .enable = ToolEnable::WhenActingState,
     .value = "invalid",
     .roomAfter = 8},
    {.id = kCmdDepart,
     .caption = "发车",
     .right = "rz_drayage_order_depart",
     .enable = ToolEnable::WhenActingState,
     .value = "loaded",
     .shownWhen = DrayageHasLoadedStep},
    {.id = kCmdUndepart,
     .caption = "取消发车",
     .right = "rz_drayage_order_undepart",
     .enable = ToolEnable::WhenActingState,
     .value = "working",
     .shownWhen = DrayageHasLoadedStep},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "rz_drayage_order_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "rz_drayage_order_unarrived",
     .enable = ToolEnable::WhenActingState,
     .value = "arrived",
     .roomAfter = 8},
    {.id = kCmdRunEmpty, .caption = "放空", .right = "rz_drayage_order_cancel"},
    {.id = kCmdCancelRunEmpty, .caption = "取消放空", .right = "rz_drayage_order_uncancel"},
    {.id = kCmdReject, .caption = "拒收", .right = "rz_drayage_order_reject"},
    {.id = kCmdUnreject, .caption = "取消拒收", .right = "rz_drayage_order_unreject", .roomAfter = 16},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "rz_drayage_order_verify",
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "is_verified",
     .value = "1"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "rz_drayage_order_unverify",
     .enable = ToolEnable::WhenActingField,
     .field = "is_verified",
     .value = "1"},
};

constexpr ApiPathDef kDrayageRunPaths[] = {{kPathMainQuery, "/api/queryRZDrayageOrder"},
                                           {kPathInvalidate, "/api/invalidRZDrayageOrder"},
                                           {kPathDelete, "/api/deleteRZDrayageOrder"},
                                           {kPathVerify, "/api/verifyRZDrayageOrder"},
                                           {kPathUnverify, "/api/unverifyRZDrayageOrder"},
                                           {kPathDriverLookup, "/api/queryRZDrayageOrderDriver"},
                                           {kPathVehicleLookup, "/api/queryRZDrayageOrderVehicle"}};

constexpr const char* kDrayageRunEvents[] = {"rz_drayage_order", "event_department_changed"};

constexpr QueryFieldDef kDrayageRunBar[] = {DrayageNumberField("单号:", false), kDriverQueryField,
                                            kDrayageStateField};

const DrayageListVariant kDrayageRuns = {
    .def = DrayageListForm({.table = "RZ_DRAYAGE_ORDER",
                            .mainList = CRZTMSDrayageOrderMgSubDlg::kList,
                            .uiTable = "ui_table_rz_drayage_order",
                            .caption = "短驳记录:",
                            .profileSection = "/tms/drayage_order_mg",
                            .paths = kDrayageRunPaths,
                            .events = kDrayageRunEvents,
                            .tools = kDrayageRunTools,
                            .queryFields = kDrayageRunBar,
                            .columns = kDrayageRunColumns,
                            .dateCaption = "派车时间从:",
                            .captionRow = {.excelOnRow = true},
                            .centreQueryPath = "/api/queryDCDrayageOrder"}),
    .attachmentType = "drayage",
    .printType = nullptr,
    .queryWords = "fee|sum",
    .arrivalPath = "/api/arrivedRZDrayageOrder",
    .cancelArrivalPath = "/api/unarrivedRZDrayageOrder",
    .showSelectedCheck = true,
    .rowsAreLines = false,
    .rowActions = {"/api/cancelRZDrayageOrder", "/api/uncancelRZDrayageOrder", "/api/rejectRZDrayageOrder",
                   "/api/unrejectRZDrayageOrder", "working"},
};

} // namespace

CRZTMSDrayageOrderMgSubDlg::CRZTMSDrayageOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSDrayageListPage(pParentWnd, kDrayageRuns)
{
}

BOOL CRZTMSDrayageOrderMgSubDlg::OnInitDialog()
{
    // The path is settled once, before the first query; the centre's is the family's.
    if (!m_dcMode && HasPermission("v2_drayage_order_query"))
        m_apiPaths[kPathMainQuery] = "/api/v2/queryRZDrayageOrder";
    return CRZTMSDrayageListPage::OnInitDialog();
}

void CRZTMSDrayageOrderMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ++m_rowsFormatted;
    CRZTMSDrayageListPage::FormatRecord(row);
}

template <>
const PageRegistration kPageRegistration<CRZTMSDrayageOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 210,
                                       .keys = "rz_drayage_mg",
                                       .className = "CRZTMSDrayageOrderMgSubDlg",
                                       .tile = {.icon = 346, .iconColor = kPaletteSeaGreenTile}};
    RegisterPageWithOpenArgs<CRZTMSDrayageOrderMgSubDlg>(kRow);
}};
