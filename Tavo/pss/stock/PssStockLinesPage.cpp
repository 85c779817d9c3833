#include "Tavo/pss/stock/PssStockLinesPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kPssLinesMargin = 4;
constexpr int kPssLinesRow = 30;

} // namespace

CPssStockLinesPage::CPssStockLinesPage(CWnd* pParentWnd, const PssStockLinesKind& kind)
    : CRZMainClientSubDlg(pParentWnd), m_kind(kind)
{
    m_tableName = kind.table;
    m_mainListName = kind.list;
    m_apiPaths[kPathMainQuery] = kind.queryPath;
    m_buttonMargin[0] = kPssLinesMargin;
    m_buttonMargin[1] = kPssLinesMargin;
    m_buttonMargin[3] = kPssLinesMargin;
}

BOOL CPssStockLinesPage::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->SetEditable(false);
        grid->Redraw();
    }
    QuerySupplierNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CPssStockLinesPage::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr)
        params->SetChildValue("rz_query_type", "order");
}

void CPssStockLinesPage::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_kind.uiTable);
    if (list == nullptr || layout == nullptr)
        return;
    for (int n = 0; n < m_kind.columnCount; ++n) {
        if (layout->FindColumn(m_kind.columns[n]) != nullptr)
            (void)AddTableItem(list, layout, m_kind.columns[n]);
    }
}

void CPssStockLinesPage::OnLayout()
{
    CRect client;
    GetClientRect(&client);
    const PssBarUnits units = MeasurePssBar(*this, 80);
    const int K = units.caption;
    const int W = client.Width();
    const int V = std::max(std::min((W - 2 * kPssLinesMargin - 160) / 3 - 80, 140), units.value);
    CControlItem* bar = ListQueryBar(*this);
    if (bar->FindItemSz("pss_state") == nullptr) {
        CControlItem* state = bar->AddItem("pss_state", "", "7", "string", "", 8);
        state->value = "7";
        state->default_value = "7";
    }
    const int top = kPssLinesMargin;
    // The bar's items are 40 px rows in the shared helpers; these lists use 30 px rows, so the
    // second row's y is set apart.
    int x = kPssLinesMargin +
            AddDateRange(bar, m_kind.dateCaption, K, V, kPssLinesMargin, top, kPssLinesRow, false);
    const bool made = bar->FindItemSz("supplier_name") == nullptr;
    CControlItem* supplier =
        PlacePssBarItem(*this, *bar, "supplier_name", "供应商:", "combo", 64, x, top - 5, K, V / 2 + V);
    if (supplier != nullptr && made) {
        if (m_kind.customerLookup)
            supplier->table_name = "RZ_CUSTOMER";
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
        (void)supplier->AddItem("", "", "", "", "", 0);
    }
    const int second = top + kPssLinesRow;
    x = kPssLinesMargin;
    (void)PlacePssBarItem(*this, *bar, "number", "商品编码:", "edit", 16, x, second - 5, K, V);
    (void)PlacePssBarItem(*this, *bar, "name", "品名:", "edit", 128, x, second - 5, K / 2, V + 20);
    if (CControlItem* batch =
            PlacePssBarItem(*this, *bar, "batch", "批号:", "edit", 32, x, second - 5, K / 2, V))
        batch->db_type = "id";
    const bool warehouses = DialogEnvironment().GetMultiWarehouse() == "multi";
    const auto warehouse = [&] {
        if (!warehouses)
            return;
        const bool first = bar->FindItemSz("warehouse_id") == nullptr;
        CControlItem* item =
            PlacePssBarItem(*this, *bar, "warehouse_id", "仓库:", "combo", 32, x, second - 5, K / 2, V + 60);
        if (item != nullptr && first) {
            item->table_code_item_name = "id";
            item->table_descr_item_name = "name";
            (void)item->AddItem("", "", "", "", "", 0);
        }
    };
    if (m_kind.locationLast)
        warehouse();
    (void)PlacePssBarItem(*this, *bar, "lc", "库位:", "edit", 32, x, second - 5, K / 2, K);
    if (!m_kind.locationLast)
        warehouse();
    MakePssBarWindows(*this, *bar);
    AddQueryButtons(x + 8, second, kPssLinesRow);

    const int listTop = second + 45;
    CControlItem* list =
        PlacePssList(*this, m_kind.list, m_kind.gridCaption, m_kind.uiTable, kPssLinesMargin, listTop,
                     kFmtListFilterRow | kFmtNumeric | (m_kind.allColumns ? 0u : kFmtOwnColumns));
    if (list != nullptr) {
        list->grid_color = kPaletteGridLine;
        AddLayoutButtons(list, true);
        AddExcelButtons(list, 1, listTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                        GetSafeHwnd() != nullptr);
    }
    CRZMainClientSubDlg::OnLayout();
}
