#include "Tavo/admin/master/quotations/RZRateMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

const ToolButtonDef kRateTools[] = {
    {.id = kCmdNew,
     .caption = "新建",
     .right = "wms_rate_new",
     .handler = PageCommand(&CRZRateMgSubDlg::NewRate)},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_rate_delete"},
    {.id = kCmdDisable, .caption = "停用", .right = "wms_rate_disable", .gap = 8},
    {.id = kCmdEnable, .caption = "启用", .right = "wms_rate_enable"},
};

const ApiPathDef kRatePaths[] = {
    {kPathMainQuery, "/api/queryWMSRate"},   {kPathImport, "/api/insertWMSRate"},
    {kPathUpdate, "/api/updateWMSRate"},     {kPathDelete, "/api/deleteWMSRate"},
    {kPathEnableUsed, "/api/enableWMSRate"}, {kPathDisable, "/api/disableWMSRate"},
};

// The level and the state are picked from their lists, never typed.
const QueryFieldDef kRateQueryFields[] = {
    {.name = "customer_name", .kind = "combo"},
    {.name = "t", .kind = "combo", .readOnly = true},
    {.name = "is_disabled", .kind = "combo", .readOnly = true},
};

// The list shows no caption: the tool buttons stand over its left edge, the Excel buttons on
// their row at the right.
const ListPageDef kRatePage{
    .table = "WMS_RATE",
    .mainList = CRZRateMgSubDlg::kList,
    .uiTable = CRZRateMgSubDlg::kUITable,
    .caption = "费率列表:",
    .stateField = "is_disabled",
    .profileSection = "/rate_mg",
    .paths = kRatePaths,
    .tools = kRateTools,
    .queryFields = kRateQueryFields,
    .excel = {.importKind = "wms_rate", .importUITable = CRZRateMgSubDlg::kUITable},
    .bar = {.captionWidth = 80, .plain = true},
    .deleteInvalidOnly = false,
    .baseButtonRules = true,
    .dateCaption = "开始日期从:",
    .captionRow = {.listGap = 8, .captionless = true, .excelOnRow = true},
    .toolRow = {.aboveList = 4},
    .paletteGridLines = false,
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

int CRZRateMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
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

void CRZRateMgSubDlg::NewRate()
{
    OpenRateEditor(1);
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
