// The stock-in order list's row: paths, query bar, default columns, action buttons and the
// commands of its own.

#include "Tavo/wms/orders/RZWMSOrderInMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

namespace
{

// Field names, in the order they are handed to the page as .columns of kStockIn. The first two,
// making_time and op_time, are also the two times offered by kInTimeKinds, so renaming one of
// these fields means changing both tables.
constexpr const char* kInColumns[] = {
    "making_time",     "op_time",      "note_number",   "warehouse_name", "order_type",  "wms_type",
    "wms_order_state", "is_putaway",   "customer_name", "delivery_type",  "p_quantity",  "quantity",
    "total_piece",     "total_weight", "total_volume",  "remark",         "created_time"};

// The action row; 中止 and 计算入库费 stand 8 px further on, whether the button before shows or not.
const ToolButtonDef kInButtons[] = {
    {.id = kCmdAsnOrder, .caption = "ASN入库", .right = "wms_order_in_insert", .shownWhen = TakesAsnOrders},
    {.id = kCmdNew, .caption = "新建", .right = "wms_order_in_insert", .shownWhen = TakesDirectOrders},
    {.id = kCmdInvalidate, .caption = "作废", .right = "wms_order_in_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_order_in_delete", .roomAfter = 8},
    {.id = kCmdSuspend, .caption = "中止", .right = "wms_order_in_break"},
    {.id = kCmdCancelSuspend, .caption = "取消中止", .right = "wms_order_in_unbreak"},
    {.id = kCmdStockIn, .caption = "入库", .right = "wms_order_in"},
    {.id = kCmdCancelStockIn, .caption = "取消入库", .right = "wms_order_unin"},
    {.id = kCmdVerify, .caption = "审核", .right = "wms_order_in_verify"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "wms_order_in_unverify",
     .padded = true,
     .roomAfter = 8},
    {.id = kCmdCalculateFees, .caption = "计算入库费", .right = "wms_order_in_charge_calc", .padded = true},
    {.id = kCmdCalculateStorageFees,
     .caption = "计算存储费",
     .right = "wms_order_in_storage_calc",
     .padded = true},
    {.id = kCmdRecalculatePwv, .caption = "重算PWV", .right = "wms_order_in_pwv_calc", .padded = true},
    {.id = kCmdCompleteStockIn, .caption = "补全入库单", .padded = true, .shownWhen = IsCompanyAccount},
    {.id = kCmdInternalTransfer, .caption = "To ASN", .padded = true, .shownWhen = IsCompanyAccount},
};

// Each entry ties a command to two row tests, two questions and the path it posts to. The
// questions are sentence ends, opening with 的 or 单, so they read properly only behind a leading
// text; keep that opening when rewording. Undoing stock-in names two different tests, while the
// other two entries name the same test twice.
constexpr WmsChosenOrderPost kInPosts[] = {
    {kCmdStockIn, IsWaitingStockOrder, IsWaitingStockOrder, "的入库单做【入库】操作吗？",
     "单入库单做【入库】操作吗？", "/api/v1/wms/batch/in"},
    {kCmdCancelStockIn, IsDoneUnverifiedStockOrder, AnyStockOrder, "的入库单做【取消入库】操作吗？",
     "单入库单做【取消入库】操作吗？", "/api/v1/wms/in/unin"},
    {kCmdRecalculatePwv, AnyStockOrder, AnyStockOrder, "的入库单做【重新重量体积】操作吗？",
     "的入库单做【重新重量体积】操作吗？", "/api/calcWMSOrderInPWV"},
};

// These entries carry neither a row test nor a question, unlike those of kInPosts. Their buttons
// in kInButtons are shown by IsCompanyAccount and name no right.
constexpr WmsWarehousePost kInWarehousePosts[] = {
    {kCmdInternalTransfer, "/api/v1/wms/in/to/asn"},
    {kCmdCompleteStockIn, "/api/completeWMSOrderIn"},
};

// Neither of these commands has a button in kInButtons. kCmdAdd is not the command of the 新建
// button, which sends kCmdNew.
constexpr int kInSwallowed[] = {kCmdChangeStockInTime, kCmdAdd};

// Paths for the list's general actions, keyed by kind. Stock-in, its undoing and the recalculation
// are looked up by command in kInPosts instead, so a changed service address may belong in either
// table.
const ApiPathDef kInPaths[] = {
    {kPathMainQuery, "/api/v1/wms/in/query"},    {kPathUpdate, "/api/v1/wms/in/update"},
    {kPathInvalidate, "/api/v1/wms/in/invalid"}, {kPathDelete, "/api/v1/wms/in/delete"},
    {kPathVerify, "/api/v1/wms/in/verify"},      {kPathUnverify, "/api/v1/wms/in/unverify"},
    {kPathImport, "/api/v1/wms/in/import"},
};

// Saves and state actions on warehouse orders anywhere in the program refresh the list.
const char* const kInEvents[] = {"wms_order"};

// The date range asks by the time the user picks, making or stock-in time.
const char* const kInTimeKinds[] = {"making_time", "制单日期从:", "op_time", "入库日期从:", nullptr};

// The date range is not among these fields; it comes from kInTimeKinds.
const QueryFieldDef kInQueryFields[] = {
    kStockOrderNumberField,
    StockOrderCustomerField("RZ_CUSTOMER"),
    StockOrderStateField("wms_in_order_state"),
};

// Everything that sets stock-in apart is gathered here, so a new button, path or column goes into
// its table above and needs no code. The named initialisers must follow the order in which the
// fields are declared, or the file does not compile.
const WmsStockOrderListVariant kStockIn = {
    .kind = "in",
    .page = {.table = "WMS_ORDER",
             .mainList = "wms_order_in_mg_table",
             .uiTable = "ui_table_wms_order_in",
             .caption = "入库单列表:",
             .stateField = "wms_order_state",
             .paths = kInPaths,
             .events = kInEvents,
             .tools = kInButtons,
             .queryFields = kInQueryFields,
             .columns = kInColumns,
             .layout = ListLayout::Own,
             .excel = {.importKind = "wms_order_in", .importUITable = "ui_table_wms_order_in_goods_list"},
             .baseButtonRules = true,
             .uneditableGrid = true,
             .lookups = {.customers = true},
             .timeKinds = kInTimeKinds,
             .ownToolRow = true},
    .excelBeforeActions = true,
    .newOrderType = "it1",
    .storageFeeQuestion = "您确认要重新计算所有入库单的存储费吗？",
    .storageFeePath = "/api/v1/wms/in/storage/calc",
    .posts = kInPosts,
    .warehousePosts = kInWarehousePosts,
    .swallowed = kInSwallowed,
};

} // namespace

// The page adds no behaviour of its own: kStockIn tells the shared list page what to show and
// send. The settings have static lifetime and so outlive any page made from them.
CRZWMSOrderInMgSubDlg::CRZWMSOrderInMgSubDlg(CWnd* pParentWnd)
    : CRZWMSStockOrderListPage(pParentWnd, kStockIn)
{
}

// Ties the page to its row of tab and menu settings. The row is static, so it stays valid after
// the registering lambda has returned.
template <>
const PageRegistration kPageRegistration<CRZWMSOrderInMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 121,
                                       .keys = "wms_order_in_mg",
                                       .title = "入库单",
                                       .width = 80,
                                       .className = "CRZWMSOrderInMgSubDlg",
                                       .tile = {.icon = 406, .iconColor = kPaletteDodgerBlue4Tile}};
    // Makes a new page on each call and passes its ownership to the caller. The open arguments are
    // ignored and the parent is null, so the page starts the same way however it is opened.
    RegisterPage(kRow, [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderInMgSubDlg(nullptr));
    });
}};
