// The daily storage-fee detail: the grid of the day's goods rows, its one query (further chunks
// follow from the framework) and the fee cells' colours.

#include "Tavo/wms/fees/storage/RZWMSStorageFeeDayDetailDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/fees/storage/WmsStorageFeePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr const char* kDayDetailLayout = "ui_table_wms_day_stock";
// BuildListColumns adds the columns in this order, looking each name up in the layout above.
constexpr const char* const kDayDetailColumns[] = {"date_mark",    "warehouse_name", "customer_name",
                                                   "number",       "name",           "model",
                                                   "spec",         "stock",          "quantity_in",
                                                   "quantity_out", "moving_stock",   "quantity_transfer",
                                                   "modify_stock", "total_stock",    "piece_stock",
                                                   "weight_stock", "volume_stock",   "warehouse_charge_type",
                                                   "price",        "storage_fee",    "storage_fee_tax"};

} // namespace

// The query path set here is the default; OnInitDialog replaces it for users who hold the day
// stock permission.
CRZWMSStorageFeeDayDetailDlg::CRZWMSStorageFeeDayDetailDlg(CWnd* parent) : CRZBaseDlg(kEmptyTemplate, parent)
{
    m_captionText = "客户仓储费日报明细";
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/stock/snapshot/query";
    m_mainListName = kList;
}

CRZWMSStorageFeeDayDetailDlg::~CRZWMSStorageFeeDayDetailDlg() = default;

// The opener must set m_day, m_customerName and the record's warehouse_id before the window is
// created, since the query is built from them here and sent once.
BOOL CRZWMSStorageFeeDayDetailDlg::OnInitDialog()
{
    // The path is settled before anything is sent, because SendQuery below reads it from
    // m_apiPaths.
    if (HasPermission("wms_day_stock_query"))
        m_apiPaths[kPathMainQuery] = "/api/v1/wms/day/stock/query";
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    // Start and stop are the same day, so the range covers just the day being detailed.
    params.AddChild("rz_start_date", m_day.str());
    params.AddChild("rz_stop_date", m_day.str());
    params.AddChild("customer_name", m_customerName.str());
    const CString warehouse = m_record.GetValue("warehouse_id");
    // The warehouse narrows the query only when the record holds a positive id; otherwise the
    // parameter is left out altogether instead of being sent empty.
    if (IsPositiveIntString(warehouse.str()))
        params.AddChild("warehouse_id", warehouse.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, 100, kFlagQuiet);
    UpdateCaption();
    return TRUE;
}

// Can be called again: the list item is created only when missing, its rectangles are worked out
// afresh each time, and its window and buttons wait until the dialog has a handle.
void CRZWMSStorageFeeDayDetailDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->ui_table = kDayDetailLayout;
        list->displayname = "仓储费列表:";
        list->fmt |=
            kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtColumnList | kFmtListFilterRow | kFmtSequenceName;
        AddItem(list);
    }
    const int left = 10;
    // The list starts at y 30, and its title takes the 24 pixels above it, from y 6 to y 30.
    const int top = 10 + 20;
    list->name_rc.SetRect(left, top - 24, left + 200, top);
    // The caption height and the top offset both come off the requested height. With a height of
    // 600 and a caption of 30 the list ends at 540, which leaves the same 30 below it as above.
    list->value_rc.SetRect(left, top, m_requestedWidth - left - 4, m_requestedHeight - m_captionHeight - top);
    // A list that already has its window is left alone, so a repeated call does not add the layout
    // and export buttons twice.
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
        // The grid control can be fetched only after CreateItem has made the list's window, hence
        // this place in the order.
        if (CMyListCtrl* grid = GetMainListControl())
            grid->SetGridColor(kPaletteLightBlueGridLine);
        AddLayoutButtons(list, true);
        AddExcelButtons(list, 1, list->name_rc.top, 0, kCmdExportPage, kCmdExportPage, 0, true);
    }
}

// Without a list or a registered layout no columns are added.
void CRZWMSStorageFeeDayDetailDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kDayDetailLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* name : kDayDetailColumns)
        (void)AddTableItem(list, layout, name);
    // The sequence column is not among the names added above, so it may be absent and is looked up
    // first. It carries the row tick boxes, and its width is fixed at 60.
    if (CControlItem* sequence = list->FindItemSz("sequence")) {
        sequence->fmt |= kFmtListCheckBoxes;
        sequence->name_rc.right = sequence->name_rc.left + 60;
    }
}

// The colours depend on the column name alone and the record is not read, so every row is painted
// alike.
void CRZWMSStorageFeeDayDetailDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* /*record*/)
{
    if (grid == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        const COLORREF background =
            column != nullptr ? StorageFeeCellColour(column->Name().str().c_str()) : 0;
        // Zero stands for "no colour of its own" and also covers a missing column; such cells keep
        // the look they had.
        if (background == 0)
            continue;
        // The text colour is set together with the background, so the figures on a tinted cell do
        // not depend on the row's text colour.
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, background);
    }
}
