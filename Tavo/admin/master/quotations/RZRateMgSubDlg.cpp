#include "Tavo/admin/master/quotations/RZRateMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

constexpr int kRateListLeft = 10;
constexpr int kRateListTop = 8;
// 0x20: a check box in each row's sequence cell.

const ToolButtonDef kRateTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_rate_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_rate_delete"},
    {.id = kCmdDisable, .caption = "停用", .right = "wms_rate_disable", .gap = 8},
    {.id = kCmdEnable, .caption = "启用", .right = "wms_rate_enable"},
};

const ApiPathDef kRatePaths[] = {
    {kPathMainQuery, "/api/queryWMSRate"},   {kPathImport, "/api/insertWMSRate"},
    {kPathUpdate, "/api/updateWMSRate"},     {kPathDelete, "/api/deleteWMSRate"},
    {kPathEnableUsed, "/api/enableWMSRate"}, {kPathDisable, "/api/disableWMSRate"},
};

const ListPageDef kRatePage{
    .table = "WMS_RATE",
    .mainList = CRZRateMgSubDlg::kList,
    .uiTable = CRZRateMgSubDlg::kUITable,
    .caption = "费率列表:",
    .stateField = "is_disabled",
    .profileSection = "/rate_mg",
    .paths = kRatePaths,
    .tools = kRateTools,
    .layout = ListLayout::Own,
    .importKind = "wms_rate",
    .importUITable = CRZRateMgSubDlg::kUITable,
    .deleteInvalidOnly = false,
    .baseButtonRules = true,
};

struct RateListCell {
    const char* column;
    COLORREF background;
};

const RateListCell kRateListCells[] = {
    {"t", kPaletteDarkSeaGreen2Cell},      {"c_type", kPaletteLightSalmonCell},
    {"f_type", kPaletteKhakiCell},         {"is_disabled", kPaletteLightPinkCell},
    {"q_type", kPalettePaleGoldenrodCell}, {"r_total_fee", kPaletteLightSalmonCell},
};

} // namespace

CRZRateMgSubDlg::CRZRateMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kRatePage)
{
}

void CRZRateMgSubDlg::OnLayout()
{
    const int c = FitLabelWidth(80);
    const int v = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int listY = kRateListTop + m_queryItemHeight + 28;
    const UITableDef* layout = theTableContainer.FindUITable(kUITable);

    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        AddItem(bar);
    }
    int x = kRateListLeft + AddDateRange(bar, "开始日期从:", c, v, kRateListLeft, kRateListTop, h, false);
    const struct {
        const char* name;
        bool pickOnly;
    } fields[] = {{"customer_name", false}, {"t", true}, {"is_disabled", true}};
    for (const auto& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        x = ApplyColumnDef(item, layout, "combo", x, kRateListTop, c, v, h, true);
        if (field.pickOnly)
            item->fmt |= kFmtReadOnly;
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        MakeItemWindow(item);
    }
    AddQueryButtons(x + 8, kRateListTop, h);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kUITable;
        list->displayname = kRatePage.caption;
        list->fmt |= kFmtListCheckBoxes;
        PlaceQueryItem(list, kRateListLeft, listY);
        AddItem(list);
        MakeItemWindow(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kRateListLeft, listY);
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    AddExcelButtons(list, 3, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZRateMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    (void)PlaceToolButtons(*this, list->value_rc.left + 10, list->value_rc.top - std::max(h, 22) - 4,
                           kRateTools);
}

int CRZRateMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenRateEditor(1);
        return 1;
    case kCmdView:
        OpenRateEditor(3);
        return 1;
    case kCmdChangeStockInTime:
    case kCmdAdd:
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZRateMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRateEditor(3);
}

void CRZRateMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenRateEditor(2);
}

void CRZRateMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    const bool off = record->GetValue("is_disabled") == "1";
    grid->SetRowTextColor(rowId, off ? kPaletteDisabledText : m_textColor);
    grid->SetRowBkColor(rowId, off ? kPaletteDisabledBack : 0);
    if (DialogEnvironment().IsRowColoringOff())
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const RateListCell& cell : kRateListCells) {
            if (column->Name() == cell.column) {
                grid->SetItemTextColor(rowId, index, kPaletteText);
                grid->SetItemBkColor(rowId, index, cell.background);
            }
        }
    }
}
