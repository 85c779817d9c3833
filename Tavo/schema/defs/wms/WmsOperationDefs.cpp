#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/wms/WmsOrderSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

#include <cstring>

// The stock-in and stock-out goods lists, unpack records, pallets and damaged goods; picking
// waves with their goods, tasks and zones.

namespace
{

// clang-format off
// The stock-in goods list; the stock-out list is the same but for the rows below it.
const ColumnSpec kWmsInOpListColumns[] = {
    {"order_number", "入库单号", "string", 32, 80},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    {"op_time", "入库日期", "date", 0, 100},
    {"customer_name", "客户名称", "string", 128, 160},
    {"number", "商品编码", "string", 32, 60},
    {"factory_code", "厂商编码", "string", 32, 160},
    {"name", "商品名称", "string", 128, 160},
    {"en_name", "英文名称", "string", 128, 0},
    {"spec", "规格", "string", 64, 0},
    {"model", "型号", "string", 64, 80},
    {"package_quantity", "箱数", "int", 12, 60},
    {"bulk_quantity", "散数量", "float", 12, 0},
    {"quantity", "数量", "float", 12, 60},
    {"unit", "单位", "string", 16, 40},
    {"batch", "批号", "string", 32, 0},
    KeyedBy({"warehouse_location_code", "库位", "string", 16, 0}, nullptr, "code"),
    {"pallet_number", "托盘号", "string", 16, 0},
    {"descr", "拣货明细", "string", 255, 0},
    {"factory", "生产厂商", "string", 64, 0},
    {"origin", "产地", "string", 64, 0},
    {"brand", "品牌", "string", 32, 0},
    {"op_date", "入库日期", "date", 0, 0},
    {"production_date", "生产日期", "date", 0, 0},
    {"expiry_date", "过期日期", "date", 0, 0},
    {"remark", "备注", "string", 128, 120},
    {"package_unit", "包装单位", "string", 16, 40},
    {"package_dimension", "包装尺寸", "string", 16, 40},
    {"package_piece", "包装件数", "float", 12, 40},
    {"package_weight", "包装重量", "float", 12, 40},
    {"package_volume", "包装体积", "float", 12, 40},
    {"item_weight", "单品重量", "float", 12, 0},
    {"item_volume", "单品体积", "float", 12, 0},
    {"piece", "件数", "float", 12, 60},
    {"piece_unit", "件数单位", "string", 16, 40},
    {"weight", "重量", "float", 12, 60},
    {"weight_unit", "重量单位", "string", 16, 40},
    {"volume", "体积", "float", 12, 60},
    {"volume_unit", "体积单位", "string", 16, 40, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    {"stock_meter", "主库存", "string", 16, 40, kFmtCoded, "stock_meter"},
    {"created_time", "创建时间", "datetime", 0, 140},
};
// The stock-out list has no model; these rows stand in for the stock-in rows of their names.
const ColumnSpec kWmsOutOpListChanges[] = {
    {"order_number", "出库单号", "string", 32, 60},
    {"op_time", "出库日期", "date", 0, 100},
    {"op_date", "出库日期", "datetime", 0, 0},
    {"piece", "件数", "int", 12, 60},
};

const ColumnSpec kWmsUnpackListColumns[] = {
    {"op_time", "操作时间", "datetime", 0, 120},
    {"customer_name", "客户名称", "string", 0, 120},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    {"un_warehouse_location_code", "存入库位", "string", 0, 120},
    {"item_weight", "源单品重量", "float", 12, 80},
    {"item_gross", "源单品毛重", "float", 12, 80},
    {"item_tare", "源单品皮重", "float", 12, 80},
    {"item_volume", "源单品体积", "float", 12, 80},
    {"item_r_weight", "剩余单品重量", "float", 12, 80},
    {"item_r_gross", "剩余单品毛重", "float", 12, 80},
    {"item_r_tare", "剩余单品皮重", "float", 12, 80},
    {"item_r_volume", "剩余单品体积", "float", 12, 80},
    {"quantity", "拆出份数", "int", 12, 80},
    {"unpack_fee", "分包费", "money", 12, 80},
    {"item_un_weight", "拆分单品重量", "float", 12, 80},
    {"item_un_gross", "拆分单品毛重", "float", 12, 80},
    {"item_un_tare", "拆分单品皮重", "float", 12, 80},
    {"item_un_volume", "拆分单品体积", "float", 12, 80},
    {"op_name", "操作员", "string", 16, 80},
    {"invalid_name", "作废操作员", "string", 16, 80},
    {"invalid_time", "作废时间", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
};

const ColumnSpec kPalletColumns[] = {
    {"id", "", "id", 0, 0},
    {"department_id", "", "id", 0, 0},
    {"code", "编号", "string", 16, 0},
    {"pallet_type", "类型", "string", 16, 0, kFmtCoded, "pallet_type"},
    {"pallet_state", "状态", "string", 16, 0, kFmtCoded, "pallet_state"},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// The customer column is custom_name here.
const ColumnSpec kWarehouseDamagedInfoColumns[] = {
    {"id", "", "id", 0, 0},
    {"custom_name", "客户名称", "string", 32, 160},
    {"goods_name", "商品名称", "string", 32, 160},
    {"en_name", "英文名称", "string", 128, 0},
    {"damaged_date", "破损日期", "date", 0, 120},
    {"responsible", "责任方", "string", 0, 160},
    {"batch", "批次", "string", 32, 120},
    {"quantity", "数量", "float", 12, 60},
    {"stock_meter_descr", "单位", "string", 16, 60},
    {"factory", "生产厂商", "string", 64, 120},
    {"origin", "产地", "string", 64, 120},
    {"remark", "备注", "string", 128, 120},
};

const ColumnSpec kWmsWaveColumns[] = {
    {"number", "波次号", "string", 32, 120},
    {"wvs", "状态", "string", 4, 60, kFmtCoded, "wvs"},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 160},
};
// p_quantity is the picked quantity, v_quantity the verified one.
const ColumnSpec kWmsWaveGoodsColumns[] = {
    {"warehouse_name", "仓库名称", "string", 32, 100},
    {"region", "区域", "string", 16, 80},
    {"warehouse_location_code", "库位", "string", 16, 80},
    {"quantity", "数量", "float", 12, 80},
    {"p_quantity", "已拣数量", "float", 12, 80},
    {"v_quantity", "已核数量", "float", 12, 80},
};
const ColumnSpec kWmsWaveTaskColumns[] = {
    {"wave_number", "波次号", "string", 32, 120},
    {"username", "用户账号", "string", 16, 60},
    {"name", "姓名", "string", 16, 60},
    {"created_time", "创建时间", "datetime", 0, 160},
};
// clang-format on

const UIStep kWmsUnpackListSteps[] = {AllOf("WMS_UNPACK_LIST"), AllOf("WMS_GOODS"), AllOf("WMS_GOODS_STOCK")};
// The picking lines of a wave as its goods; the columns of the goods lines themselves make the
// earlier layout of this name, which the later one replaces.
const UIStep kWmsWaveGoodsLinesSteps[] = {AllOf("WMS_WAVE_GOODS")};
const UIStep kWmsWaveGoodsSteps[] = {Own("wlc_number", "库位数", "int", 80),
                                     Own("quantity", "数量", "float", 80), AllOf("WMS_GOODS")};
// The zone's name leads its counts, so that the zone list says which zone a row counts.
const UIStep kWmsWaveZoneSteps[] = {
    ColumnOf("WMS_WAVE_GOODS", "region"), Own("wlc_number", "库位数", "int", 80),
    Own("sku_number", "SKU数", "int", 80), Own("quantity", "数量", "float", 80)};
const UIStep kWmsWaveTaskSteps[] = {AllOf("WMS_WAVE_TASK")};

const TableSpec kWmsOutOpListTable = {"wms_out_op_list", "o", "出库商品列表"};

} // namespace

const TableSpec kWmsInOpListTable = {"wms_in_op_list", "io", "入库商品列表",
                                     "table",          "",   kWmsInOpListColumns};
const TableSpec kWmsUnpackListTable = {"WMS_UNPACK_LIST", "", "拆包记录", "table", "", kWmsUnpackListColumns};
const UITableRecipe kWmsUnpackListUITable = {
    "ui_table_wms_unpack_list", "WMS_UNPACK_LIST",  "拆包记录", "ui_table",
    "wms_unpack_list",          kWmsUnpackListSteps};
const TableSpec kPalletTable = {"PALLET", "p", "托盘表", "table", "", kPalletColumns};
const TableSpec kWarehouseDamagedInfoTable = {
    "WAREHOUSE_DAMAGED_INFO", "di", "商品破损信息表", "table", "", kWarehouseDamagedInfoColumns};

const TableSpec kWmsWaveTable = {"WMS_WAVE", "", "波次信息表", "table", "ui_table", kWmsWaveColumns};
const TableSpec kWmsWaveGoodsTable = {"WMS_WAVE_GOODS", "o", "波次拣货商品信息表",
                                      "table",          "",  kWmsWaveGoodsColumns};
const UITableRecipe kWmsWaveGoodsLinesUITable = {
    "ui_table_wms_wave_goods", "WMS_WAVE_GOODS", "波次拣货商品信息表", "", "", kWmsWaveGoodsLinesSteps};
const UITableRecipe kWmsWaveGoodsUITable = {"ui_table_wms_wave_goods", "WMS_GOODS", "波次区域信息表", "", "",
                                            kWmsWaveGoodsSteps};
const UITableRecipe kWmsWaveZoneUITable = {"ui_table_wms_wave_zone", "WMS_LOCATION", "波次区域信息表", "", "",
                                           kWmsWaveZoneSteps};
const TableSpec kWmsWaveTaskTable = {"WMS_WAVE_TASK", "",         "波次任务信息表",
                                     "table",         "ui_table", kWmsWaveTaskColumns};
const UITableRecipe kWmsWaveTaskUITable = {"ui_table_wms_wave_task", "WMS_WAVE", "波次任务信息表", "", "",
                                           kWmsWaveTaskSteps};

void CTableContainer::DefineWmsOutOpListTable()
{
    CControlItem* table = RegisterTable(kWmsOutOpListTable);
    for (const ColumnSpec& row : kWmsInOpListColumns) {
        if (std::strcmp(row.name, "model") == 0)
            continue;
        const ColumnSpec* column = &row;
        for (const ColumnSpec& change : kWmsOutOpListChanges) {
            if (std::strcmp(change.name, row.name) == 0)
                column = &change;
        }
        AppendColumns(table, {column, 1});
    }
}
