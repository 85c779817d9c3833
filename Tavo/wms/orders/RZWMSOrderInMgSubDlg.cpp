// The stock-in order list's row: paths, query bar, default columns, action buttons and the
// commands of its own.

#include "Tavo/wms/orders/RZWMSOrderInMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"


namespace
{

constexpr const char* kInColumns[] = {
    "making_time", "op_time",        "note_number",   "warehouse_name", "order_type",   "wms_type",
    "wms_order_state", "is_putaway", "customer_name", "delivery_type",  "p_quantity",   "quantity",
    "total_piece", "total_weight",   "total_volume",  "remark",         "created_time"};

using InRule = CRZWMSOrderMgSubDlg::ButtonRule;
constexpr CRZWMSOrderMgSubDlg::OrderActionButton kInButtons[] = {
    {kCmdAsnOrder, "ASN入库", false, false, InRule::kRightAsn, "wms_order_in_insert"},
    {kCmdNew, "新建", false, false, InRule::kRightNew, "wms_order_in_insert"},
    {kCmdInvalidate, "作废", false, false, InRule::kRight, "wms_order_in_invalid"},
    {kCmdDelete, "删除", false, false, InRule::kRight, "wms_order_in_delete"},
    {kCmdSuspend, "中止", false, true, InRule::kRight, "wms_order_in_break"},
    {kCmdCancelSuspend, "取消中止", false, false, InRule::kRight, "wms_order_in_unbreak"},
    {kCmdStockIn, "入库", false, false, InRule::kRight, "wms_order_in"},
    {kCmdCancelStockIn, "取消入库", false, false, InRule::kRight, "wms_order_unin"},
    {kCmdVerify, "审核", false, false, InRule::kRight, "wms_order_in_verify"},
    {kCmdUnverify, "取消审核", true, false, InRule::kRight, "wms_order_in_unverify"},
    {kCmdCalculateFees, "计算入库费", true, true, InRule::kRight, "wms_order_in_charge_calc"},
    {kCmdCalculateStorageFees, "计算存储费", true, false, InRule::kRight, "wms_order_in_storage_calc"},
    {kCmdRecalculatePwv, "重算PWV", true, false, InRule::kRight, "wms_order_in_pwv_calc"},
    {kCmdCompleteStockIn, "补全入库单", true, false, InRule::kCompany, nullptr},
    {kCmdInternalTransfer, "To ASN", true, false, InRule::kCompany, nullptr},
};

constexpr WmsChosenOrderPost kInPosts[] = {
    {kCmdStockIn, IsWaitingStockOrder, IsWaitingStockOrder, "的入库单做【入库】操作吗？",
     "单入库单做【入库】操作吗？", "/api/v1/wms/batch/in"},
    {kCmdCancelStockIn, IsDoneUnverifiedStockOrder, AnyStockOrder, "的入库单做【取消入库】操作吗？",
     "单入库单做【取消入库】操作吗？", "/api/v1/wms/in/unin"},
    {kCmdRecalculatePwv, AnyStockOrder, AnyStockOrder, "的入库单做【重新重量体积】操作吗？",
     "的入库单做【重新重量体积】操作吗？", "/api/calcWMSOrderInPWV"},
};

constexpr WmsWarehousePost kInWarehousePosts[] = {
    {kCmdInternalTransfer, "/api/v1/wms/in/to/asn"},
    {kCmdCompleteStockIn, "/api/completeWMSOrderIn"},
};

constexpr int kInSwallowed[] = {kCmdChangeStockInTime, kCmdAdd};

const ApiPathDef kInPaths[] = {
    {kPathMainQuery, "/api/v1/wms/in/query"},
    {kPathUpdate, "/api/v1/wms/in/update"},
    {kPathInvalidate, "/api/v1/wms/in/invalid"},
    {kPathDelete, "/api/v1/wms/in/delete"},
    {kPathVerify, "/api/v1/wms/in/verify"},
    {kPathUnverify, "/api/v1/wms/in/unverify"},
    {kPathImport, "/api/v1/wms/in/import"},
};

// Saves and state actions on warehouse orders anywhere in the program refresh the list.
const char* const kInEvents[] = {"wms_order"};

const WmsStockOrderListVariant kStockIn = {
    .kind = "in",
    .page = {.table = "WMS_ORDER",
             .mainList = "wms_order_in_mg_table",
             .uiTable = "ui_table_wms_order_in",
             .stateField = "wms_order_state",
             .paths = kInPaths,
             .events = kInEvents,
             .columns = kInColumns,
             .layout = ListLayout::Own,
             .importKind = "wms_order_in",
             .importUITable = "ui_table_wms_order_in_goods_list",
             .uneditableGrid = true,
             .customerNames = true},
    .bar = {"in", "入库日期从:", "RZ_CUSTOMER", "wms_in_order_state", "ui_table_wms_order_in", "入库单列表:"},
    .buttons = kInButtons,
    .excelBeforeActions = true,
    .newOrderType = "it1",
    .storageFeeQuestion = "您确认要重新计算所有入库单的存储费吗？",
    .storageFeePath = "/api/v1/wms/in/storage/calc",
    .posts = kInPosts,
    .warehousePosts = kInWarehousePosts,
    .swallowed = kInSwallowed,
};

} // namespace

CRZWMSOrderInMgSubDlg::CRZWMSOrderInMgSubDlg(CWnd* pParentWnd) : CRZWMSStockOrderListPage(pParentWnd, kStockIn) {}
