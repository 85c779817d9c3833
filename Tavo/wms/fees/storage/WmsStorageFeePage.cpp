// The storage-fee pages' shared code: their query bars by kind, the grid from the page's columns,
// the path by right, the daily pages' plain read-only grids and the fee cells' colours.

#include "Tavo/wms/fees/storage/WmsStorageFeePage.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

// Measured from the bar's top margin: the fields start 8 below it and the list 45 below it, so the
// two must change together if the fields grow taller.
constexpr int kFeeBarTop = 8;
constexpr int kFeeBarHeight = 45;

struct FeeCellColour {
    const char* names; // "|"-separated column names
    COLORREF background;
};
// Each column name stands in one entry, so the order of the entries does not decide a colour. A
// name added twice would take the colour of the earlier entry.
constexpr FeeCellColour kFeeCellColours[] = {
    {"price", kPaletteLightPinkCell},
    {"warehouse_charge_type", kPaletteLightSkyBlueCell},
    {"department_name", kPaletteLavenderCell},
    {"actual_transit_fee|warehouse_order_type|r_transit_fee", kPalettePinkCell},
    {"number", kPaletteLemonChiffonCell},
    {"is_truck_delivery|bulk_quantity", kPaletteLightSkyBlue2Cell},
    {"dest_station_name|decrease_fee|pallet_number", kPaletteTanCell},
    {"split_type|damaged_quantity", kPaletteDarkSeaGreenCell},
    {"storage_fee|total_fee", kPaletteLightSalmonCell},
    {"storage_fee_tax|v_total_fee|v_freight|v_r_total_fee|is_hold", kPalettePaleGreenCell},
    {"n_amount|n_total_fee|n_freight", kPaletteDarkSalmonCell},
};

// SetupEditableColumns gives these the edit type together with the read-only flag, so on the daily
// pages their cells are not open for changing values.
constexpr const char* kFeeEditableColumns[] = {"name",        "in_name",        "batch",
                                               "number",      "number_1",       "order_number",
                                               "note_number", "lading_number",  "warehouse_location_code",
                                               "remark",      "contract_number"};

} // namespace

// Names are compared whole, by putting bars round both sides: "total_fee" matches
// "|storage_fee|total_fee|" but not the tail of "v_total_fee". A null or empty name becomes "||",
// which no entry contains, and gives 0. As 0 is also the value of black, black cannot be used as a
// cell background here.
COLORREF StorageFeeCellColour(const char* column)
{
    const std::string name = column ? column : "";
    for (const FeeCellColour& entry : kFeeCellColours) {
        const std::string names = std::string("|") + entry.names + "|";
        if (names.find("|" + name + "|") != std::string::npos)
            return entry.background;
    }
    return 0;
}

// The page keeps a reference to the entry, not a copy, so the entry must outlive the page. One
// margin value fills the first three sides; the fourth is left as the base set it.
CWmsStorageFeePage::CWmsStorageFeePage(CWnd* parent, const StorageFeePageDef& entry)
    : CRZMainClientSubDlg(parent, entry.list), m_fee(entry)
{
    m_captionText = entry.title;
    m_buttonMargin[0] = entry.margin;
    m_buttonMargin[1] = entry.margin;
    m_buttonMargin[2] = entry.margin;
}

bool CWmsStorageFeePage::IsDaily() const
{
    return m_fee.bar == StorageFeePageDef::Bar::Daily || m_fee.bar == StorageFeePageDef::Bar::Detail;
}

BOOL CWmsStorageFeePage::OnInitDialog()
{
    // The path is swapped before the base sets the page up, so that whatever the base does with
    // the query path already sees the chosen one.
    if (m_fee.right != nullptr && HasPermission(m_fee.right))
        m_apiPaths[kPathMainQuery] = m_fee.rightPath;
    CRZMainClientSubDlg::OnInitDialog();
    // The grid is looked up only after the base call and may be null; the fee reports keep their
    // own line colour.
    if (CMyListCtrl* grid = GetMainListControl(); grid != nullptr && IsDaily()) {
        grid->SetGridColor(kPaletteGridLine);
        grid->Redraw();
    }
    return TRUE;
}

void CWmsStorageFeePage::OnLayout()
{
    using Bar = StorageFeePageDef::Bar;
    const int captionWidth = FitLabelWidth(80);
    const int least = FitDateWidth(0);
    int valueWidth = std::max(100, least);
    // Without a window yet, the layout is worked out from the design rectangle.
    CRect client = m_designRect;
    if (GetSafeHwnd())
        GetClientRect(&client);
    // The daily bars hold more fields, so their value boxes shrink with the window. With a margin
    // of 4, a client 1000 wide gives (1000 - 8 - 160) / 3 - 80 = 197, capped at 100; one 640 wide
    // gives 77. The result is never less than the width a date needs.
    if (IsDaily())
        valueWidth = std::max(std::min(100, (client.Width() - 2 * m_buttonMargin[0] - 160) / 3 - 80), least);
    const int fieldHeight = IsDaily() ? 30 : m_queryItemHeight - 8;
    const int top = m_buttonMargin[1] + kFeeBarTop;

    CControlItem* bar = ListQueryBar(*this);
    int x = m_buttonMargin[0] + 4;
    x += AddDateRange(bar, IsDaily() ? "日期范围从:" : "结算周期从", captionWidth, valueWidth, x, top,
                      fieldHeight, false);
    PlaceQueryFields(*this, *bar, m_fee.fields, x, captionWidth, valueWidth, top, fieldHeight);
    const int end = AddWarehouseCombo(x, top, captionWidth / 2, valueWidth, fieldHeight, FALSE);
    // The daily report's buttons keep clear of a warehouse choice wider than its usual room.
    const int buttons =
        m_fee.bar == Bar::Daily ? std::max(x, end) + 8 : x + captionWidth / 2 + valueWidth + 8;
    AddQueryButtons(buttons, top, fieldHeight);

    // With their margins the fee reports' list starts at 0 + 45 + 20 = 65 and the daily page's at
    // 4 + 45 = 49. On the detail page the check box takes 41 to 71 and the list starts at 71.
    int listTop = m_buttonMargin[1] + kFeeBarHeight + (IsDaily() ? 0 : 20);
    if (m_fee.bar == Bar::Detail) {
        const int boxTop = listTop - 8;
        const int boxLeft = m_buttonMargin[0] + 4;
        CControlItem* box = AddCheckBox("as_goods", "按货品列", boxLeft, boxTop, 80, 30);
        // Placed again on every pass: keeping the list under the query row moves it down with the
        // list, and a box left where the last pass moved it would sink onto the list.
        box->name_rc.SetRect(boxLeft, boxTop, boxLeft + 80, boxTop + 30);
        if (box->window != nullptr && box->window->GetSafeHwnd() != nullptr)
            box->window->MoveWindow(boxLeft, boxTop, 80, 30, TRUE);
        MakeItemWindow(box);
        listTop = boxTop + 30;
    }
    const ListPageDef& def = m_fee.list;
    CControlItem* list = PlaceListItem(m_mainListName, def.uiTable, m_tableName, def.caption, def.listFlags,
                                       m_buttonMargin[0] + 4, listTop);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, listTop, 0, m_fee.exportId, m_fee.exportId, 0, GetSafeHwnd() != nullptr);
    // The base lays out last, once the bar, list and buttons have been added.
    CRZMainClientSubDlg::OnLayout();
}

void CWmsStorageFeePage::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || !IsDaily())
        return;
    for (const char* name : kFeeEditableColumns)
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    // The customer column is treated this way on the detail page alone; the daily report leaves
    // its type as it was.
    if (m_fee.bar == StorageFeePageDef::Bar::Detail)
        if (CControlItem* column = list->FindItemSz("customer_name")) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
}

// The detail page writes the type itself and does not call the base. A ticked box adds "goods" to
// the page's own type with a bar: "a" becomes "a|goods", and an empty type becomes just "goods".
// With no type and no tick the parameter is left out.
void CWmsStorageFeePage::AddQueryType(CAPPParamItem* params)
{
    if (m_fee.bar != StorageFeePageDef::Bar::Detail) {
        CRZMainClientSubDlg::AddQueryType(params);
        return;
    }
    CString type = m_queryType;
    if (const CControlItem* byGoods = FindItem("as_goods"); byGoods != nullptr && byGoods->GetValue() == "1")
        type = type.IsEmpty() ? CString("goods") : type + "|goods";
    if (params != nullptr && !type.IsEmpty())
        params->SetChildValue("rz_query_type", type.str());
}

// Colours go by column, not by the row's values, so the record is not used. Text and background
// are set together to keep the text readable, and cells of columns without a fee colour are not
// touched.
void CWmsStorageFeePage::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* /*record*/)
{
    if (grid == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        const COLORREF background = StorageFeeCellColour(column->Name().str().c_str());
        if (background == 0)
            continue;
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, background);
    }
}
