// The allocation order list: configuration, query bar, default columns, tool buttons by right
// and by the current order's effective state, and the commands the page handles itself.

#include "Tavo/wms/embedded/RZWMSOrderAllocMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/wms/orders/WmsStockOrderListPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/orders/OrderEffectiveState.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

namespace
{

constexpr const char* kAllocColumns[] = {
    "making_time",   "op_time",  "number", "warehouse_name", "order_type", "wms_order_state", "customer_name",
    "delivery_type", "quantity", "piece",  "weight",         "volume",     "remark",          "created_time"};

// The current order's state as its buttons read it: invalid, verified or its own.
CString AllocStateOf(const CRZTable& record)
{
    return EffectiveOrderState(record.GetValue("is_invalid"), record.GetValue("is_verified"),
                               record.GetValue("wms_order_state"));
}

bool AllocWaiting(const CRZTable* row)
{
    return row != nullptr && AllocStateOf(*row) == "waiting";
}

bool AllocInvalid(const CRZTable* row)
{
    return row != nullptr && AllocStateOf(*row) == "invalid";
}

bool AllocVerifiable(const CRZTable* row)
{
    return row != nullptr && AllocStateOf(*row) != "verified" && AllocStateOf(*row) != "invalid";
}

bool AllocVerified(const CRZTable* row)
{
    return row != nullptr && AllocStateOf(*row) == "verified";
}

bool AllocDone(const CRZTable* row)
{
    return row != nullptr && AllocStateOf(*row) == "done";
}

// A tool enabled while its rule holds of the current order (never without one).
constexpr ToolButtonDef ByOrderState(ToolButtonDef tool, bool (*rule)(const CRZTable* current))
{
    tool.enable = ToolEnable::ByRule;
    tool.rule = rule;
    return tool;
}

// The tool buttons by right; 取消出库 keeps its gap before it whether 删除 shows or not.
const ToolButtonDef kAllocTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_order_allc_insert"},
    ByOrderState({.id = kCmdInvalidateEntry, .caption = "作废", .right = "wms_order_allc_invalid"},
                 AllocWaiting),
    ByOrderState({.id = kCmdDelete, .caption = "删除", .right = "wms_order_allc_delete", .roomAfter = 8},
                 AllocInvalid),
    {.id = kCmdCancelStockOut, .caption = "取消出库", .right = "wms_order_allc_unout"},
    ByOrderState({.id = kCmdCancelStockIn, .caption = "取消入库", .right = "wms_order_allc_unin"}, AllocDone),
    ByOrderState({.id = kCmdVerify, .caption = "审核", .right = "wms_order_allc_verify"}, AllocVerifiable),
    ByOrderState(
        {.id = kCmdUnverify, .caption = "取消审核", .right = "wms_order_allc_unverify", .padded = true},
        AllocVerified),
};

const ApiPathDef kAllocPaths[] = {
    {kPathMainQuery, "/api/v1/wms/allc/query"},    {kPathUpdate, "/api/v1/wms/allc/update"},
    {kPathInvalidate, "/api/v1/wms/allc/invalid"}, {kPathDelete, "/api/v1/wms/allc/delete"},
    {kPathVerify, "/api/v1/wms/allc/verify"},      {kPathUnverify, "/api/v1/wms/allc/unverify"},
};

// Saves and state actions on warehouse orders anywhere in the program refresh the list.
const char* const kAllocEvents[] = {"wms_order"};

const ListPageDef kAllocPage{
    .table = "WMS_ORDER_ALLC",
    .mainList = CRZWMSOrderAllocMgSubDlg::kList,
    .uiTable = "ui_table_wms_order",
    .stateField = "wms_order_state",
    .profileSection = "/wms/order_allc_mg",
    .paths = kAllocPaths,
    .events = kAllocEvents,
    .tools = kAllocTools,
    .columns = kAllocColumns,
    .layout = ListLayout::Own,
};

// The customer combo of the stock lists, for every login, a blank entry first.
constexpr QueryFieldDef kAllocCustomer = [] {
    QueryFieldDef field = kStockCustomer;
    field.halfCaption = false;
    field.captionLess = 20;
    field.rightCaption = true;
    field.flags = kFmtComboEmptyEntry | kFmtFramed;
    field.notForCustomers = false;
    return field;
}();

// The stock-in orders' state, its first entry shown until another is picked.
constexpr QueryFieldDef kAllocState = [] {
    QueryFieldDef field = StockOrderStateField("wms_in_order_state");
    field.rightCaption = true;
    field.flags = kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed;
    return field;
}();

// The query fields, each caption right-aligned and each box framed.
const QueryFieldDef kAllocFields[] = {
    {.name = "number",
     .caption = "单号:",
     .halfCaption = true,
     .length = 16,
     .rightCaption = true,
     .flags = kFmtFramed},
    kAllocCustomer,
    kAllocState,
};

} // namespace

CRZWMSOrderAllocMgSubDlg::CRZWMSOrderAllocMgSubDlg(CWnd* pParentWnd)
    : CRZWMSOrderMgSubDlg(pParentWnd, kAllocPage)
{
}

CRZWMSOrderAllocMgSubDlg::~CRZWMSOrderAllocMgSubDlg() = default;

void CRZWMSOrderAllocMgSubDlg::OnLayout()
{
    const int labelWidth = FitLabelWidth(80);
    const int dateWidth = FitDateWidth(100);
    const int rowHeight = m_queryItemHeight;
    const int x0 = m_buttonMargin[0];
    const int y0 = m_buttonMargin[1];

    CControlItem* bar = FindItem(m_queryContainerName);
    if (!bar) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->db_type = "table";
        bar->bk_color = kPaletteWhiteBack;
        (void)bar->AddItem("order_type", "", "allc", "string", "", 0);
        AddItem(bar);
    }
    int x = x0 + AddDateRange(bar, "制单日期从:", labelWidth, dateWidth, x0, y0, rowHeight, false);
    for (const char* date : {"rz_start_date", "rz_stop_date"}) {
        if (CControlItem* item = bar->FindItemSz(date))
            item->fmt |= kFmtFramed;
    }
    PlaceOrderFields(*bar, kAllocFields, x, y0, rowHeight, labelWidth, dateWidth);
    bar->FindItemSz("number")->bk_color = kPaletteWhiteBack;
    AddQueryButtons(x + 8, y0, rowHeight);

    CControlItem* list = PlaceListItem(
        kList, "ui_table_wms_order", m_tableName,
        "入库单列表:", kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtListFilterRow, x0, y0 + 45 + 28);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    AddToolButtons(list);
    CRZWMSOrderMgSubDlg::OnLayout();
}

void CRZWMSOrderAllocMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (!list)
        return;
    int width = 60;
    int height = 22;
    const int top = MeasureButtonText("small_button", "回单管理", width, height, list);
    toolRowEnd = PlaceToolButtons(*this, list->value_rc.left + 10, top, kAllocTools);
    m_actionRowEnd = toolRowEnd;
}

void CRZWMSOrderAllocMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenWmsOrderDlg(3, "allc", "", "D");
}

void CRZWMSOrderAllocMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenWmsOrderDlg(2, "allc", "", "D");
}

int CRZWMSOrderAllocMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches the page from its button, a key or a post: one whose button the user's
    // rights leave out is refused however it comes.
    if (ToolRefused(kAllocTools, id))
        return 1;
    switch (id) {
    case kCmdNew:
        OpenWmsOrderDlg(1, "allc", "", "D");
        return 1;
    case kCmdView:
        OpenWmsOrderDlg(3, "allc", "", "D");
        return 1;
    case kCmdCancelStockIn:
        CancelStockIn();
        return 1;
    case kCmdAdd:
        return 1;
    default:
        return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
    }
}

void CRZWMSOrderAllocMgSubDlg::CancelStockIn()
{
    const CRZTable* record = GetCurrentRecord(FindItem(kList));
    if (!record)
        return;
    CString number = record->GetValue("io_number");
    Utf8ToGbk(number);
    if (AskYesNo(CString("您确认要对单号为") + number + "的入库单做【取消入库】操作吗？") != 1)
        return;
    CAPPParamItem request;
    request.AddChild("items", "")->AddChild("item", "")->AddChild("id", record->GetValue("id").str());
    (void)PostSave("/api/v1/wms/in/unin", kList, &request, 0);
}

template <>
const PageRegistration kPageRegistration<CRZWMSOrderAllocMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 153,
                                       .keys = "wms_order_allc_mg",
                                       .title = "调拨管理",
                                       .className = "CRZWMSOrderAllocMgSubDlg",
                                       .tile = {.icon = 475, .iconColor = kPaletteCoralTile}};
    RegisterPage<CRZWMSOrderAllocMgSubDlg>(kRow);
}};
