// The storage-fee pages' specs: paths, lists, layouts and the columns each shows.

#include "Tavo/wms/fees/storage/WmsStorageFeePages.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/fees/storage/RZWMSStorageFeeDayDetailDlg.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

using Bar = StorageFeePageDef::Bar;

constexpr const char* kAreaColumns[] = {"customer_name",  "rent_area",             "area_stock",
                                        "location_stock", "warehouse_charge_type", "price",
                                        "storage_fee",    "storage_fee_tax"};
constexpr const char* kMonthlyColumns[] = {
    "customer_name", "rent_area",   "number",       "name",         "model",        "monthly",
    "spec",          "stock",       "quantity_in",  "quantity_out", "moving_stock", "quantity_transfer",
    "modify_stock",  "total_stock", "piece",        "piece_unit",   "weight",       "weight_unit",
    "volume",        "volume_unit", "piece_stock",  "weight_stock", "volume_stock", "area_stock",
    "location_stock", "warehouse_charge_type", "price", "storage_fee", "storage_fee_tax"};
constexpr const char* kDailyColumns[] = {
    "date_mark",    "warehouse_name", "customer_name",     "stock",        "quantity_in",
    "quantity_out", "moving_stock",   "quantity_transfer", "modify_stock", "total_stock",
    "p_stock",      "piece_stock",    "weight_stock",      "volume_stock", "warehouse_charge_type",
    "price",        "start_fee",      "start_value",       "storage_fee",  "storage_fee_tax"};
// "p_stock" stands before "total_stock" here.
constexpr const char* kDetailColumns[] = {
    "date_mark",    "warehouse_name", "customer_name", "number",       "name",
    "model",        "spec",           "warehouse_location_code",       "stock",
    "quantity_in",  "quantity_out",   "moving_stock",  "quantity_transfer", "modify_stock",
    "p_stock",      "total_stock",    "piece_stock",   "weight_stock", "volume_stock",
    "warehouse_charge_type", "price", "start_fee",     "start_value",  "storage_fee",
    "storage_fee_tax"};

const StorageFeePageDef kAreaPage = {
    "固定仓储费", "/api/v1/wms/area/fee/query", nullptr, nullptr, "ui_table_warehouse_area_fee", nullptr,
    false, 0, "ui_table_warehouse_area_fee", "仓储费列表:", 0x60001130, kAreaColumns, std::size(kAreaColumns),
    Bar::Area, kPaletteStorageFeeGridLine, 1949};
// The location page shares the area page's list name; its columns come from its layout.
const StorageFeePageDef kLocationPage = {
    "库位仓储费", "/api/v1/wms/location/fee/day/query", nullptr, nullptr, "ui_table_warehouse_area_fee", nullptr,
    true, 0, "ui_table_warehouse_location_fee", "仓储费列表:", 0x20001010, kAreaColumns, std::size(kAreaColumns),
    Bar::Area, kPaletteStorageFeeGridLine, 1949};
const StorageFeePageDef kMonthlyPage = {
    "仓储费月报", "/api/v1/wms/storage/fee/query", "wms_fee_monthly_query", "/api/v1/wms/fee/monthly/query",
    "ui_table_warehouse_storage_fee", "WMS_DAY_STOCK", true, 0, "ui_table_warehouse_storage_fee", "仓储费列表:",
    0x20001130, kMonthlyColumns, std::size(kMonthlyColumns), Bar::Monthly, kPaletteStorageFeeGridLine, 1402};
const StorageFeePageDef kDailyPage = {"仓储费日报",
                                      "/api/v1/wms/storage/day/query",
                                      "wms_fee_day_query",
                                      "/api/v1/wms/fee/day/query",
                                      "wms_in_out_day_list",
                                      "WMS_DAY_STOCK",
                                      true,
                                      4,
                                      "ui_table_wms_day_stock",
                                      "日库存列表:",
                                      0x20001110,
                                      kDailyColumns,
                                      std::size(kDailyColumns),
                                      Bar::Daily,
                                      kPaletteGridLine,
                                      1402};
const StorageFeePageDef kDetailPage = {"仓储费明细",
                                       "/api/v1/wms/stock/snapshot/query",
                                       "wms_day_stock_query",
                                       "/api/v1/wms/day/stock/query",
                                       "wms_in_out_day_list",
                                       "WMS_DAY_STOCK",
                                       true,
                                       4,
                                       "ui_table_wms_day_stock",
                                       "日库存列表:",
                                       0x20001110,
                                       kDetailColumns,
                                       std::size(kDetailColumns),
                                       Bar::Detail,
                                       kPaletteGridLine,
                                       1402};

} // namespace

CRZWMSStorageFeeAreaSubDlg::CRZWMSStorageFeeAreaSubDlg(CWnd* parent) : CWmsStorageFeePage(parent, kAreaPage) {}

CRZWMSStorageFeeLocationMgSubDlg::CRZWMSStorageFeeLocationMgSubDlg(CWnd* parent)
    : CWmsStorageFeePage(parent, kLocationPage)
{
}

CRZWMSStorageFeeMgSubDlg::CRZWMSStorageFeeMgSubDlg(CWnd* parent) : CWmsStorageFeePage(parent, kMonthlyPage) {}

CRZWMSStorageFeeDayMgSubDlg::CRZWMSStorageFeeDayMgSubDlg(CWnd* parent) : CWmsStorageFeePage(parent, kDailyPage) {}

void CRZWMSStorageFeeDayMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->window == nullptr || list->type != "list")
        return;
    const CRZTable* row = GetCurrentRecord(list);
    if (row == nullptr)
        return;
    CRZWMSStorageFeeDayDetailDlg detail(this);
    detail.m_day = row->GetValue("date_mark");
    detail.m_customerName = row->GetValue("customer_name");
    const CString warehouse = GetItemValue(m_queryContainerName, "warehouse_id");
    if (IsPositiveIntString(warehouse.str()))
        detail.m_record.SetValue("warehouse_id", warehouse);
    const CSize size = FitSizeToScreen(1200, 800);
    detail.SetDialogSize(size.cx, size.cy);
    (void)detail.DoModal();
    if (detail.GetSafeHwnd())
        detail.DestroyWindow();
}

CRZWMSStorageFeeDayReportMgSubDlg::CRZWMSStorageFeeDayReportMgSubDlg(CWnd* parent)
    : CWmsStorageFeePage(parent, kDetailPage)
{
}
