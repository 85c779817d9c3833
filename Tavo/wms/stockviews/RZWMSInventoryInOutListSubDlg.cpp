#include "Tavo/wms/stockviews/RZWMSInventoryInOutListSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockCellColours.h"

namespace
{

constexpr const char* kInOutColumns[] = {"making_time",
                                         "op_time",
                                         "note_number",
                                         "order_type",
                                         "number",
                                         "customer_name",
                                         "warehouse_location_code",
                                         "name",
                                         "spec",
                                         "quantity_in",
                                         "quantity_out",
                                         "rest_stock",
                                         "r_quantity",
                                         "c_quantity",
                                         "package_quantity",
                                         "bulk_quantity",
                                         "unit",
                                         "batch",
                                         "pallet_number",
                                         "descr",
                                         "item_weight",
                                         "item_gross",
                                         "item_volume",
                                         "piece",
                                         "piece_unit",
                                         "weight",
                                         "gross",
                                         "weight_unit",
                                         "volume",
                                         "volume_unit",
                                         "production_date",
                                         "expiry_date",
                                         "remark",
                                         "created_time"};

constexpr CellColorDef kColumnColours[] = {
    {"order_type", kPaletteLightSkyBlueCell},
    {"warehouse_location_code", kPaletteLightSkyBlueCell},
    {"stock", kPaletteLightPinkCell},
    {"quantity", kPaletteLightPinkCell},
    {"batch", kPalettePaleGoldenrodCell},
    {"department_name", kPaletteLavenderCell},
    {"warehouse_name", kPaletteLavenderCell},
    {"quantity_in", kPaletteLemonChiffonCell},
    {"bulk_quantity", kPaletteLightSkyBlue2Cell},
    {"dest_station_name", kPaletteTanCell},
    {"pallet_number", kPaletteTanCell},
    {"quantity_out", kPaletteLightSalmonCell},
};

const StockLineListType kInOutLines{
    .list = CRZWMSInventoryInOutListSubDlg::kList,
    .caption = "物品列表:",
    .lines = {"WMS_ORDER_GOODS_LIST", "/api/v1/wms/order/goods/query",
              "ui_table_wms_order_in_out_goods_list"},
    .orderGoods = {},
    .dateCaption = "进/出库时间从:",
    .warehouseBeforeLocation = false,
    .columns = kInOutColumns,
    .orderType = true,
    .queryType = "order",
};

} // namespace

CRZWMSInventoryInOutListSubDlg::CRZWMSInventoryInOutListSubDlg(CWnd* pParentWnd)
    : CStockLineListPage(pParentWnd, kInOutLines)
{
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
    PaintStockCells(*grid, rowId, kColumnColours);
}
