#include "Tavo/admin/master/quotations/RZRateMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kRateListLeft = 10;
constexpr int kRateListTop = 8;
// 0x20: a check box in each row's sequence cell.

const MasterListButton kRateListButtons[] = {
    {.id = 1900, .caption = "新建", .right = "wms_rate_new"},
    {.id = 1903, .caption = "删除", .right = "wms_rate_delete"},
    {.id = 1670, .caption = "停用", .right = "wms_rate_disable", .roomBefore = 8},
    {.id = 1671, .caption = "启用", .right = "wms_rate_enable"},
};

// Colours as the grid takes them (0x00BBGGRR).
constexpr COLORREF kRateListCellText = 0x0A0A0A;
constexpr COLORREF kRateListOffText = 0x606060;
constexpr COLORREF kRateListOffBack = 0xCCCCCC;

struct RateListCell {
    const char* column;
    COLORREF background;
};

const RateListCell kRateListCells[] = {
    {"t", 0x99CC99},           {"c_type", 0x9999FF}, {"f_type", 0x80FCFC},
    {"is_disabled", 0xC3A0FB}, {"q_type", 0x99FFCC}, {"r_total_fee", 0x9999FF},
};

} // namespace

CRZRateMgSubDlg::CRZRateMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "WMS_RATE";
    m_mainListName = kList;
    m_stateField = "is_disabled";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSRate";
    m_apiPaths[kPathImport] = "/api/insertWMSRate";
    m_apiPaths[kPathUpdate] = "/api/updateWMSRate";
    m_apiPaths[kPathDelete] = "/api/deleteWMSRate";
    m_apiPaths[kPathEnableUsed] = "/api/enableWMSRate";
    m_apiPaths[kPathDisable] = "/api/disableWMSRate";
    m_importKind = "wms_rate";
    m_importUITable = kUITable;
    m_profileSection = "/rate_mg";
    m_deleteInvalidOnly = false;
}

BOOL CRZRateMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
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
        ItemFaceColor(*bar) = RGB(255, 255, 255);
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
        list->displayname = "费率列表:";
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
    AddExcelButtons(list, 3, listY, 0, 1402, 1402, 1933, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZRateMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    (void)PlaceMasterButtons(*this, list->value_rc.left + 10, list->value_rc.top - std::max(h, 22) - 4,
                             kRateListButtons, std::size(kRateListButtons));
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
    grid->SetRowTextColor(rowId, off ? kRateListOffText : m_textColor);
    grid->SetRowBkColor(rowId, off ? kRateListOffBack : 0);
    if (DialogEnvironment().IsRowColoringOff())
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const RateListCell& cell : kRateListCells) {
            if (column->Name() == cell.column) {
                grid->SetItemTextColor(rowId, index, kRateListCellText);
                grid->SetItemBkColor(rowId, index, cell.background);
            }
        }
    }
}
