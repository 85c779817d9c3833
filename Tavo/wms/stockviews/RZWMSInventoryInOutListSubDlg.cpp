#include "Tavo/wms/stockviews/RZWMSInventoryInOutListSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockLineListLayout.h"

#include <string_view>

namespace
{

constexpr const char* kInOutColumns[] = {
    "making_time", "op_time", "note_number", "order_type", "number", "customer_name", "warehouse_location_code",
    "name", "spec", "quantity_in", "quantity_out", "rest_stock", "r_quantity", "c_quantity", "package_quantity",
    "bulk_quantity", "unit", "batch", "pallet_number", "descr", "item_weight", "item_gross", "item_volume",
    "piece", "piece_unit", "weight", "gross", "weight_unit", "volume", "volume_unit", "production_date",
    "expiry_date", "remark", "created_time"};

struct ColumnColour {
    const char* column;
    COLORREF background;
};
constexpr ColumnColour kColumnColours[] = {
    {"order_type", kPaletteLightSkyBlueCell},     {"warehouse_location_code", kPaletteLightSkyBlueCell},
    {"stock", kPaletteLightPinkCell},          {"quantity", kPaletteLightPinkCell},
    {"batch", kPalettePaleGoldenrodCell},          {"department_name", kPaletteLavenderCell},
    {"warehouse_name", kPaletteLavenderCell}, {"quantity_in", kPaletteLemonChiffonCell},
    {"bulk_quantity", kPaletteLightSkyBlue2Cell},  {"dest_station_name", kPaletteTanCell},
    {"pallet_number", kPaletteTanCell},  {"quantity_out", kPaletteLightSalmonCell},
};

const ApiPathDef kInOutPaths[] = {{kPathMainQuery, "/api/v1/wms/order/goods/query"}};

const ListPageDef kInOutPage{
    .table = "WMS_ORDER_GOODS_LIST",
    .mainList = CRZWMSInventoryInOutListSubDlg::kList,
    .uiTable = "ui_table_wms_order_in_out_goods_list",
    .paths = kInOutPaths,
    .columns = kInOutColumns,
    .layout = ListLayout::Own,
};

} // namespace

CRZWMSInventoryInOutListSubDlg::CRZWMSInventoryInOutListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kInOutPage)
{
    m_queryType = "order";
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryInOutListSubDlg::OnLayout()
{
    (void)LayOutStockLineList(
        *this, {kList, "物品列表:", "ui_table_wms_order_in_out_goods_list", "进/出库时间从:", true, true, false});
    CRZWMSInventorySubDlg::OnLayout();
}

void CRZWMSInventoryInOutListSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const CString direction = record->GetValue("order_type");
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, direction == "in"    ? kPalettePinkRowBack
                               : direction == "out" ? kPalettePaleGreenRowBack
                                                    : 0);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const ColumnColour& colour : kColumnColours) {
            if (column->Name() == colour.column) {
                grid->SetItemTextColor(rowId, index, kPaletteText);
                grid->SetItemBkColor(rowId, index, colour.background);
                break;
            }
        }
    }
}
