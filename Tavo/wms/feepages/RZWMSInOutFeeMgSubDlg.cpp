#include "Tavo/wms/feepages/RZWMSInOutFeeMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/WarehouseCornerForm.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// Menus of the export button: per goods line without the detail export.
constexpr UINT kFeeExportMenu = 311;

constexpr const char* kFeeColumnsHead[] = {"making_time", "note_number", "order_type", "wms_order_state",
                                           "customer_name"};
constexpr const char* kFeeGoodsColumns[] = {"number", "name", "spec", "model"};
constexpr const char* kFeeColumnsTail[] = {
    "package_quantity",
    "bulk_quantity",
    "quantity",
    "piece",
    "weight",
    "volume",
    "unit",
    "total_fee",
    "prepay",
    "monthly",
    "in_fee",
    "out_fee",
    "sorting_fee",
    "manage_fee",
    "express_fee",
    "process_fee",
    "other_fee",
    "v_unloading_rate",
    "w_unloading_rate",
    "v_unloading",
    "w_unloading",
    "unloading_fee",
    "v_forklift_rate",
    "w_forklift_rate",
    "v_forklift",
    "w_forklift",
    "forklift_fee",
    "b_40",
    "b_20",
    "b_40_rate",
    "b_20_rate",
    "unstuffing_fee",
    "pallet_b",
    "pallet_s",
    "pallet_b_rate",
    "pallet_s_rate",
    "palletizing_fee",
    "label_count",
    "labeling_fee",
    "packing_count",
    "packing_fee",
    "stevedore",
    "remark",
};
constexpr auto kOrderFeeColumns = JoinColumns(kFeeColumnsHead, kFeeColumnsTail);
constexpr auto kGoodsLineFeeColumns = JoinColumns(kFeeColumnsHead, kFeeGoodsColumns, kFeeColumnsTail);

struct FeeCellColor {
    const char* column;
    COLORREF text;
    COLORREF background;
};

constexpr FeeCellColor kFeeCellColors[] = {
    {"wms_order_state", kPaletteText, kPaletteStateCell},
    {"quantity", kPaletteText, kPaletteLightPinkCell},
    {"dd", kPaletteGrey40CellText, kPaletteGrey192Cell},
    {"wms_order_type", kPaletteText, kPaletteLightSkyBlueCell},
    {"monthly", kPaletteText, kPalettePaleGoldenrodCell},
    {"prepay", kPaletteText, kPalettePinkCell},
    {"total_fee", kPaletteText, kPaletteLemonChiffonCell},
    {"package_quantity", kPaletteText, kPaletteLightSkyBlue2Cell},
    {"bulk_quantity", kPaletteText, kPaletteLightSkyBlue2Cell},
    {"number", kPaletteText, kPaletteTanCell},
    {"unloading_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"forklift_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"unstuffing_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"advanced_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"in_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"out_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"packing_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"process_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"labeling_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"sorting_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"palletizing_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"express_fee", kPaletteText, kPaletteDarkSeaGreenCell},
    {"other_fee", kPaletteText, kPaletteDarkSeaGreenCell},
};

bool ChargedByOrder()
{
    return !CRZWMSInOutFeeMgSubDlg::ChargedByGoods();
}

// The write-off actions, offered only while the fees are charged per order, each a button and
// 8 px; the write-offs come 8 px further on, whether 取消审核 shows or not, and 结清 16 px after
// them.
const ToolButtonDef kFeeTools[] = {
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "wms_order_in_verify",
     .spacingAfter = 8,
     .shownWhen = ChargedByOrder},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "wms_order_in_unverify",
     .roomAfter = 8,
     .spacingAfter = 8,
     .shownWhen = ChargedByOrder},
    {.id = kCmdBatchWriteOff,
     .caption = "批量核销",
     .right = "wms_order_verification",
     .spacingAfter = 8,
     .shownWhen = ChargedByOrder},
    {.id = kCmdWriteOff,
     .caption = "核销",
     .right = "wms_order_verification",
     .spacingAfter = 24,
     .shownWhen = ChargedByOrder},
    {.id = kCmdSettle,
     .caption = "结清",
     .right = "wms_order_close",
     .spacingAfter = 8,
     .shownWhen = ChargedByOrder},
    {.id = kCmdUnsettle, .caption = "取消结清", .right = "wms_order_unclose", .shownWhen = ChargedByOrder},
};

const ApiPathDef kFeePaths[] = {
    {kPathMainQuery, "/api/v1/wms/order/fee/query"},
    // The write-off list of warehouse orders verifies and closes them on these paths.
    {kPathVerify, "/api/v1/wms/order/verify"},
    {kPathUnverify, "/api/v1/wms/order/unverify"},
    {kPathClose, "/api/v1/wms/order/close"},
    {kPathUnclose, "/api/v1/wms/order/unclose"},
};

// The fees follow the chosen branch.
const char* const kFeeEvents[] = {"event_department_changed"};

// The customer, by name from the customers (none for a customer's own login): its caption 20 px
// short of the bar's unless its text needs more, its box two dates wide less 20 px.
const QueryFieldDef kFeeFields[] = {{.name = "customer_name",
                                     .caption = "客户名称:",
                                     .kind = "combo",
                                     .captionLess = 20,
                                     .lookupKey = "id",
                                     .lookupShown = "name",
                                     .ownField = true,
                                     .length = 64,
                                     .rightCaption = true,
                                     .doubleValue = true,
                                     .notForCustomers = true,
                                     .lookup = "RZ_CUSTOMER",
                                     .valueMore = -20,
                                     .captionFitsText = true}};

// The write-off base's own button rules; the grid keeps its own lines. The page starts at its
// corner; 只显选中 and the tools are centred in the caption row, the export button at its end.
const ListPageDef kFeePage{
    .table = "WMS_ORDER",
    .mainList = CRZWMSInOutFeeMgSubDlg::kList,
    .uiTable = CRZWMSInOutFeeMgSubDlg::kUITable,
    .caption = "进出库费列表:",
    .stateField = "wms_order_state",
    .paths = kFeePaths,
    .events = kFeeEvents,
    .tools = kFeeTools,
    .queryFields = kFeeFields,
    .columns = kOrderFeeColumns,
    .excel = {.kind = 1},
    .bar = kWarehouseInsetCornerForm.Bar(),
    .combos = {.warehouse = true},
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "结算周期从",
    .captionRow = {.listGap = 20, .width = 110, .excelOnRow = true},
    .toolRow = {.centred = true,
                .showSelectedCheck = true,
                .checkAfterCaption = true,
                .checkAtToolsTop = true},
    .ownColumns = true,
    .paletteGridLines = false,
    .lookups = {.customers = true},
};

// Charged per goods line, the goods' own columns follow the order's.
const ListPageDef kGoodsLineFeePage = [] {
    ListPageDef def = kFeePage;
    def.columns = kGoodsLineFeeColumns;
    return def;
}();

} // namespace

CRZWMSInOutFeeMgSubDlg::CRZWMSInOutFeeMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd, ChargedByGoods() ? kGoodsLineFeePage : kFeePage)
{
    m_keyColumn = "note_number";
    m_buttonMargin[0] = kFeePage.bar.left;
    m_buttonMargin[1] = 0;
}

bool CRZWMSInOutFeeMgSubDlg::ChargedByGoods()
{
    return DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
}

UINT CRZWMSInOutFeeMgSubDlg::ExportMenuId() const
{
    return ChargedByGoods() ? kFeeExportMenu : kCmdExportDetailMenu;
}

void CRZWMSInOutFeeMgSubDlg::OnLayout()
{
    // The fees' bar is the table that owns its fields.
    ListQueryBar(*this)->type = "table";
    CRZFinanceVerificationSubDlg::OnLayout();
    // Columns only a saved layout brings.
    if (CControlItem* list = FindItem(kList))
        for (const char* name : {"sequence", "contract_number"})
            if (CControlItem* column = list->FindItemSz(name))
                column->fmt |= kFmtColumnCheckBox;
}

void CRZWMSInOutFeeMgSubDlg::MarkMainList(CControlItem& list)
{
    // A fee is listed once however often a query brings it, its check kept across refills, and a
    // scanned note number checks its row.
    list.fmt2 |= kFmt2UniqueIds | kFmt2ScanCheck;
}

void CRZWMSInOutFeeMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* /*record*/)
{
    if (grid == nullptr)
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const FeeCellColor& color : kFeeCellColors) {
            if (column->Name() == color.column) {
                grid->SetItemBkColor(rowId, index, color.background);
                grid->SetItemTextColor(rowId, index, color.text);
                break;
            }
        }
    }
}

template <>
const PageRegistration kPageRegistration<CRZWMSInOutFeeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 118,
                                       .keys = "wms_order_fee_mg",
                                       .title = "进出库费",
                                       .className = "CRZWMSInOutFeeMgSubDlg",
                                       .tile = {.icon = 182}};
    RegisterPage<CRZWMSInOutFeeMgSubDlg>(kRow);
}};
