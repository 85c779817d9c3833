#include "Tavo/wms/feepages/RZWMSInOutFeeMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>

namespace
{

constexpr int kFeePageLeft = 4;
constexpr int kFeePageTop = 4;
constexpr int kFeePageBar = 32;
// Menus of the export button: per goods line without the detail export.
constexpr UINT kFeeExportMenu = 311;

constexpr const char* kFeeColumnsHead[] = {"making_time", "note_number", "order_type", "wms_order_state",
                                           "customer_name"};
constexpr const char* kFeeGoodsColumns[] = {"number", "name", "spec", "model"};
constexpr const char* kFeeColumnsTail[] = {
    "package_quantity", "bulk_quantity",   "quantity",        "piece",          "weight",         "volume",
    "unit",             "total_fee",       "prepay",          "monthly",        "in_fee",         "out_fee",
    "sorting_fee",      "manage_fee",      "express_fee",     "process_fee",    "other_fee",      "v_unloading_rate",
    "w_unloading_rate", "v_unloading",     "w_unloading",     "unloading_fee",  "v_forklift_rate", "w_forklift_rate",
    "v_forklift",       "w_forklift",      "forklift_fee",    "b_40",           "b_20",           "b_40_rate",
    "b_20_rate",        "unstuffing_fee",  "pallet_b",        "pallet_s",       "pallet_b_rate",  "pallet_s_rate",
    "palletizing_fee",  "label_count",     "labeling_fee",    "packing_count",  "packing_fee",    "stevedore",
    "remark",
};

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
    {.id = kCmdVerify, .caption = "审核", .right = "wms_order_in_verify", .spacingAfter = 8,
     .shownWhen = ChargedByOrder},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "wms_order_in_unverify", .roomAfter = 8,
     .spacingAfter = 8, .shownWhen = ChargedByOrder},
    {.id = kCmdBatchWriteOff, .caption = "批量核销", .right = "wms_order_verification", .spacingAfter = 8,
     .shownWhen = ChargedByOrder},
    {.id = kCmdWriteOff, .caption = "核销", .right = "wms_order_verification", .spacingAfter = 24,
     .shownWhen = ChargedByOrder},
    {.id = kCmdSettle, .caption = "结清", .right = "wms_order_close", .spacingAfter = 8,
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

// The write-off base's own button rules; the grid keeps its own lines.
const ListPageDef kFeePage{
    .table = "WMS_ORDER",
    .mainList = CRZWMSInOutFeeMgSubDlg::kList,
    .uiTable = CRZWMSInOutFeeMgSubDlg::kUITable,
    .stateField = "wms_order_state",
    .paths = kFeePaths,
    .events = kFeeEvents,
    .tools = kFeeTools,
    .layout = ListLayout::Own,
    .flatGrid = false,
    .baseButtonRules = true,
    .customerNames = true,
};

} // namespace

CRZWMSInOutFeeMgSubDlg::CRZWMSInOutFeeMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceVerificationSubDlg(pParentWnd, kFeePage)
{
    m_keyColumn = "note_number";
    m_buttonMargin[0] = kFeePageLeft;
    m_buttonMargin[1] = 0;
}

bool CRZWMSInOutFeeMgSubDlg::ChargedByGoods()
{
    return DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
}

void CRZWMSInOutFeeMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (layout == nullptr)
        return;
    const auto add = [&](const char* name) {
        if (layout->FindColumn(name) != nullptr)
            (void)AddTableItem(list, layout, name);
    };
    for (const char* name : kFeeColumnsHead)
        add(name);
    if (ChargedByGoods()) {
        for (const char* name : kFeeGoodsColumns)
            add(name);
    }
    for (const char* name : kFeeColumnsTail)
        add(name);
}

UINT CRZWMSInOutFeeMgSubDlg::ExportMenuId() const
{
    return ChargedByGoods() ? kFeeExportMenu : kCmdExportDetailMenu;
}

void CRZWMSInOutFeeMgSubDlg::OnLayout()
{
    const int caption = FitLabelWidth(80);
    const int field = FitDateWidth(100);

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    int x = kFeePageLeft + AddDateRange(bar, "结算周期从", caption, field, kFeePageLeft, kFeePageTop, kFeePageBar,
                                        false);
    for (const char* name : {"rz_start_date", "rz_stop_date"})
        MakeItemWindow(bar->FindItemSz(name));
    if (DialogEnvironment().GetUserType() != "custom") {
        CControlItem* customer = bar->FindItemSz("customer_name");
        if (customer == nullptr) {
            customer = bar->AddItem("customer_name", "客户名称:", "", "string", "combo", 64);
            if (customer != nullptr) {
                customer->table_name = "RZ_CUSTOMER";
                customer->table_code_item_name = "id";
                customer->table_descr_item_name = "name";
                customer->namealign = kAlignRight;
            }
        }
        if (customer != nullptr) {
            const int box = 2 * (field - 10);
            // The caption keeps its whole text when its font draws it wider than the room; measured
            // in the bar's font, so the first pass, before the field has its window, gives it the
            // room later ones do.
            const int label =
                std::max(caption - 20, static_cast<int>(MeasureQueryBarText(customer->displayname, true).cx) + 4);
            customer->name_rc.SetRect(x, kFeePageTop, x + label, kFeePageTop + kFeePageBar);
            customer->value_rc.SetRect(x + label, kFeePageTop, x + label + box, kFeePageTop + kFeePageBar);
            if (customer->window != nullptr && customer->window->GetSafeHwnd() != nullptr)
                customer->window->MoveWindow(x + label, kFeePageTop, box, kFeePageBar, TRUE);
            MakeItemWindow(customer);
            x += label + box;
        }
    }
    x = AddWarehouseCombo(x, kFeePageTop, caption / 2, field, kFeePageBar, FALSE);
    AddQueryButtons(x + 8, kFeePageTop, kFeePageBar);

    const int listTop = kFeePageTop + kFeePageBar + 20 + 28;
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kUITable;
        list->displayname = "进出库费列表:";
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        list->fmt2 |= kFmt2UniqueIds | kFmt2ScanCheck;
        PlaceQueryItem(list, kFeePageLeft, listTop);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
        // Columns only a saved layout brings.
        if (CControlItem* sequence = list->FindItemSz("sequence"))
            sequence->fmt |= kFmtColumnCheckBox;
        if (CControlItem* contract = list->FindItemSz("contract_number"))
            contract->fmt |= kFmtColumnCheckBox;
    }
    PlaceQueryItem(list, kFeePageLeft, listTop);
    list->name_rc.SetRect(kFeePageLeft, listTop - 28, kFeePageLeft + 110, listTop);
    AddLayoutButtons(list, true);
    AddToolbarButtons(list);
    AddExcelButtons(list, 1, listTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZFinanceVerificationSubDlg::OnLayout();
}

void CRZWMSInOutFeeMgSubDlg::AddToolbarButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int top = list->name_rc.top + (list->name_rc.Height() - std::max(h, 22)) / 2;
    const int x = AddShowSelectedOnlyCheck(list->name_rc.right + 10, top);
    MakeItemWindow(FindItem("show_select_only"));
    (void)PlaceToolButtons(*this, x, top, kFeeTools);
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
