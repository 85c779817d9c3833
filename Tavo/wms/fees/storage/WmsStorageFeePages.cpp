// The storage-fee pages' specs: paths, lists, layouts and the columns each shows.

#include "Tavo/wms/fees/storage/WmsStorageFeePages.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/fees/storage/RZWMSStorageFeeDayDetailDlg.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/text/StrUtil.h"

#include <span>

namespace
{

using Bar = StorageFeePageDef::Bar;

// Shared by the area page and the location page, so a change here shows on both.
constexpr const char* kAreaColumns[] = {
    "customer_name",         "rent_area", "area_stock",  "location_stock",
    "warehouse_charge_type", "price",     "storage_fee", "storage_fee_tax"};
// The monthly report goes down to the goods (number, name, model, spec) and has a "monthly" column
// where the daily grids have "date_mark".
constexpr const char* kMonthlyColumns[] = {"customer_name",  "rent_area",
                                           "number",         "name",
                                           "model",          "monthly",
                                           "spec",           "stock",
                                           "quantity_in",    "quantity_out",
                                           "moving_stock",   "quantity_transfer",
                                           "modify_stock",   "total_stock",
                                           "piece",          "piece_unit",
                                           "weight",         "weight_unit",
                                           "volume",         "volume_unit",
                                           "piece_stock",    "weight_stock",
                                           "volume_stock",   "area_stock",
                                           "location_stock", "warehouse_charge_type",
                                           "price",          "storage_fee",
                                           "storage_fee_tax"};
// The daily report has no goods columns; its rows are told apart by day, warehouse and customer.
// OnListActivate reads "date_mark" and "customer_name" from such a row.
constexpr const char* kDailyColumns[] = {
    "date_mark",    "warehouse_name", "customer_name",     "stock",        "quantity_in",
    "quantity_out", "moving_stock",   "quantity_transfer", "modify_stock", "total_stock",
    "p_stock",      "piece_stock",    "weight_stock",      "volume_stock", "warehouse_charge_type",
    "price",        "start_fee",      "start_value",       "storage_fee",  "storage_fee_tax"};
// "p_stock" stands before "total_stock" here.
constexpr const char* kDetailColumns[] = {"date_mark",
                                          "warehouse_name",
                                          "customer_name",
                                          "number",
                                          "name",
                                          "model",
                                          "spec",
                                          "warehouse_location_code",
                                          "stock",
                                          "quantity_in",
                                          "quantity_out",
                                          "moving_stock",
                                          "quantity_transfer",
                                          "modify_stock",
                                          "p_stock",
                                          "total_stock",
                                          "piece_stock",
                                          "weight_stock",
                                          "volume_stock",
                                          "warehouse_charge_type",
                                          "price",
                                          "start_fee",
                                          "start_value",
                                          "storage_fee",
                                          "storage_fee_tax"};

// The customer is picked from the customers, a blank entry first; every field on the face.
constexpr QueryFieldDef kFeeCustomer = [] {
    // Starts from the stock views' field, so whatever is not set below follows kStockCustomerNamed
    // when that changes.
    QueryFieldDef field = kStockCustomerNamed;
    field.wide = false;
    field.captionLess = 20;
    field.doubleValue = true;
    field.valueMore = -20;
    field.notForCustomers = false;
    // Assigned, not added with |=, so the flags of the copied field are dropped.
    field.flags = kFmtComboEmptyEntry | kFmtFramed;
    field.onFace = true;
    return field;
}();
// Used by the monthly, daily and detail bars; the two fee pages by area and location have no goods
// field.
constexpr QueryFieldDef kFeeGoodsCode{.name = "number", .caption = "商品编码:", .length = 16, .onFace = true};
// A customer's own account sees only its own fees: the framework names it.
constexpr QueryFieldDef kDayCustomer = [] {
    // Unlike kFeeCustomer, this one leaves notForCustomers and the widths as kStockCustomer has
    // them and replaces just the flags and onFace.
    QueryFieldDef field = kStockCustomer;
    field.flags = kFmtComboEmptyEntry | kFmtFramed;
    field.onFace = true;
    return field;
}();
// Shared by the daily and the detail bar, with 20 units more room for the value than the other
// goods field asks for.
constexpr QueryFieldDef kDayGoodsName{
    .name = "name", .caption = "商品品名:", .length = 128, .valueMore = 20, .onFace = true};

// The page entries hold a span over these arrays, not copies, so the arrays must stay at namespace
// scope and live as long as the entries.
const QueryFieldDef kAreaFields[] = {kFeeCustomer};
// The only bar with the state choice. Its combo selects its first entry, where the customer field
// starts from a blank one.
const QueryFieldDef kMonthlyFields[] = {
    kFeeCustomer,
    kFeeGoodsCode,
    {.name = "is_reconciled",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .dbType = "bool",
     .flags = kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly | kFmtFramed,
     .onFace = true},
};
// The daily bar is the detail bar's three fields plus the zone. The order here is the order in
// which the fields are handed to PlaceQueryFields.
const QueryFieldDef kDailyFields[] = {
    kDayCustomer,
    kFeeGoodsCode,
    kDayGoodsName,
    {.name = "zone", .caption = "库区:", .kind = "combo", .length = 16, .onFace = true},
};
const QueryFieldDef kDetailFields[] = {kDayCustomer, kFeeGoodsCode, kDayGoodsName};

// Each page starts with one main query path. For the monthly, daily and detail pages OnInitDialog
// may replace it by the entry's rightPath; the area and location pages name no right and stay on
// theirs.
const ApiPathDef kAreaPaths[] = {{kPathMainQuery, "/api/v1/wms/area/fee/query"}};
const ApiPathDef kLocationFeePaths[] = {{kPathMainQuery, "/api/v1/wms/location/fee/day/query"}};
const ApiPathDef kMonthlyPaths[] = {{kPathMainQuery, "/api/v1/wms/storage/fee/query"}};
const ApiPathDef kDailyPaths[] = {{kPathMainQuery, "/api/v1/wms/storage/day/query"}};
const ApiPathDef kDetailPaths[] = {{kPathMainQuery, "/api/v1/wms/stock/snapshot/query"}};

// The fee reports follow the chosen branch; the daily pages ask for theirs.
const char* const kStorageFeeEvents[] = {"event_department_changed"};

// The fee reports: their grids keep their own lines and their cells are edited in place.
constexpr ListPageDef FeeReport(const char* list, const char* table, const char* uiTable,
                                std::span<const ApiPathDef> paths, std::span<const char* const> columns,
                                bool paged, unsigned flags)
{
    // The pages built here differ in names, paths, columns, paging and list flags; the rest is
    // common to the area, location and monthly pages. The paths and columns passed in should be
    // the constants above, not temporaries, as they come in as spans.
    return {.table = table,
            .mainList = list,
            .uiTable = uiTable,
            .caption = "仓储费列表:",
            .paths = paths,
            .events = kStorageFeeEvents,
            .columns = columns,
            .layout = ListLayout::Own,
            .paged = paged,
            .flatGrid = false,
            .listFlags = flags,
            .lookups = {.customers = true}};
}

// The daily pages: flat, read-only grids of the day's stock.
constexpr ListPageDef DailyReport(std::span<const ApiPathDef> paths, std::span<const char* const> columns)
{
    // Both daily pages share the table, the list name and the column layout table; only the path
    // and the columns tell them apart. No events are named here, unlike in FeeReport, and the list
    // is marked read-only as a whole.
    return {.table = "WMS_DAY_STOCK",
            .mainList = "wms_in_out_day_list",
            .uiTable = "ui_table_wms_day_stock",
            .caption = "日库存列表:",
            .paths = paths,
            .columns = columns,
            .layout = ListLayout::Own,
            .readOnlyList = true,
            .listFlags = 0x20001110,
            .lookups = {.customers = true}};
}

// The fees by rented area and by location: one bar, one export.
constexpr StorageFeePageDef AreaFeePage(const ListPageDef& list, const char* title)
{
    // Sets its own export id, 1949, where the other pages keep the default of 1402. With no right
    // given, right and rightPath stay null and the margin stays 0.
    return {.list = list, .title = title, .bar = Bar::Area, .fields = kAreaFields, .exportId = 1949};
}

// Not paged, while the location page with the same columns is; the two also differ in their list
// flags and layout table.
const StorageFeePageDef kAreaPage =
    AreaFeePage(FeeReport("ui_table_warehouse_area_fee", "", "ui_table_warehouse_area_fee", kAreaPaths,
                          kAreaColumns, false, 0x60001130),
                "固定仓储费");
// The location page shares the area page's list name.
const StorageFeePageDef kLocationFeePage =
    AreaFeePage(FeeReport("ui_table_warehouse_area_fee", "", "ui_table_warehouse_location_fee",
                          kLocationFeePaths, kAreaColumns, true, 0x20001010),
                "库位仓储费");
// Holders of the right query the rightPath, others the path in kMonthlyPaths. Both replies fill
// the same kMonthlyColumns, so a column added there should be one that both paths deliver.
const StorageFeePageDef kMonthlyPage{.list = FeeReport("ui_table_warehouse_storage_fee", "WMS_DAY_STOCK",
                                                       "ui_table_warehouse_storage_fee", kMonthlyPaths,
                                                       kMonthlyColumns, true, 0x20001130),
                                     .title = "仓储费月报",
                                     .bar = Bar::Monthly,
                                     .fields = kMonthlyFields,
                                     .right = "wms_fee_monthly_query",
                                     .rightPath = "/api/v1/wms/fee/monthly/query"};
// The margin of 4 reaches the first three button margins in the page's constructor and so moves
// the bar, the list and the value width worked out in OnLayout.
const StorageFeePageDef kDailyPage{.list = DailyReport(kDailyPaths, kDailyColumns),
                                   .title = "仓储费日报",
                                   .bar = Bar::Daily,
                                   .fields = kDailyFields,
                                   .right = "wms_fee_day_query",
                                   .rightPath = "/api/v1/wms/fee/day/query",
                                   .margin = 4};
// Bar::Detail turns on what the daily report lacks: the "as_goods" check box above the list, the
// "goods" query type that goes with it, and the read-only customer column.
const StorageFeePageDef kDetailPage{.list = DailyReport(kDetailPaths, kDetailColumns),
                                    .title = "仓储费明细",
                                    .bar = Bar::Detail,
                                    .fields = kDetailFields,
                                    .right = "wms_day_stock_query",
                                    .rightPath = "/api/v1/wms/day/stock/query",
                                    .margin = 4};

} // namespace

// Each page class only picks its entry. The entries are constants of this file, so the reference
// kept by CWmsStorageFeePage stays valid for the whole life of the page.
CRZWMSStorageFeeAreaSubDlg::CRZWMSStorageFeeAreaSubDlg(CWnd* parent) : CWmsStorageFeePage(parent, kAreaPage)
{
}

CRZWMSStorageFeeLocationMgSubDlg::CRZWMSStorageFeeLocationMgSubDlg(CWnd* parent)
    : CWmsStorageFeePage(parent, kLocationFeePage)
{
}

CRZWMSStorageFeeMgSubDlg::CRZWMSStorageFeeMgSubDlg(CWnd* parent) : CWmsStorageFeePage(parent, kMonthlyPage)
{
}

CRZWMSStorageFeeDayMgSubDlg::CRZWMSStorageFeeDayMgSubDlg(CWnd* parent)
    : CWmsStorageFeePage(parent, kDailyPage)
{
}

// Opens the detail window for the current row and returns when the user has closed it. Nothing is
// opened if the id is not that of a list with a window, or if no row is current.
void CRZWMSStorageFeeDayMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->window == nullptr || list->type != "list")
        return;
    const CRZTable* row = GetCurrentRecord(list);
    if (row == nullptr)
        return;
    CRZWMSStorageFeeDayDetailDlg detail(this);
    // Day and customer are handed over before DoModal, since the window needs them when it is
    // made. They are taken from the row, while the warehouse below comes from the query bar.
    detail.m_day = row->GetValue("date_mark");
    detail.m_customerName = row->GetValue("customer_name");
    // The row carries only the warehouse's name, so the id is read from the bar. Only a positive
    // whole number is passed on: "12" is set, while an empty choice leaves "warehouse_id" out of
    // the detail's record.
    const CString warehouse = GetItemValue(m_queryContainerName, "warehouse_id");
    if (IsPositiveIntString(warehouse.str()))
        detail.m_record.SetValue("warehouse_id", warehouse);
    const CSize size = FitSizeToScreen(1200, 800);
    detail.SetDialogSize(size.cx, size.cy);
    (void)detail.DoModal();
    // If a window is still there after the modal loop, it is destroyed here, while the detail
    // object is alive and before its destructor runs.
    if (detail.GetSafeHwnd())
        detail.DestroyWindow();
}

CRZWMSStorageFeeDayReportMgSubDlg::CRZWMSStorageFeeDayReportMgSubDlg(CWnd* parent)
    : CWmsStorageFeePage(parent, kDetailPage)
{
}

// The lambda runs during static initialisation, so the page is registered without anyone calling
// this file. kRow is static and therefore outlasts the lambda. Of the two keys,
// "wms_fee_monthly_query" is also the right in kMonthlyPage, so holding it both counts for the
// page and switches the query path. className is a plain string which the compiler does not check
// against the type, so a renamed class must be changed here too.
template <>
const PageRegistration kPageRegistration<CRZWMSStorageFeeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 119,
                                       .keys = "wms_storage_fee_query|wms_fee_monthly_query",
                                       .title = "仓储费月报",
                                       .width = 110,
                                       .className = "CRZWMSStorageFeeMgSubDlg",
                                       .tile = {.icon = 182}};
    RegisterPage<CRZWMSStorageFeeMgSubDlg>(kRow);
}};

// The key here, "wms_day_report", differs from the right "wms_day_stock_query" in kDetailPage: the
// one belongs to the page's entry, the other only chooses the query path.
template <>
const PageRegistration kPageRegistration<CRZWMSStorageFeeDayReportMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 122,
                                       .keys = "wms_day_report",
                                       .title = "仓储费明细",
                                       .width = 110,
                                       .className = "CRZWMSStorageFeeDayReportMgSubDlg",
                                       .tile = {.icon = 404, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZWMSStorageFeeDayReportMgSubDlg>(kRow);
}};

// The tile has a key of its own, "wms_area_fee_query", beside the page's "wms_storage_fee_mg"; in
// the other registrations here the tile names none. A change of keys has to look at both places.
template <>
const PageRegistration kPageRegistration<CRZWMSStorageFeeAreaSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 123,
                                       .keys = "wms_storage_fee_mg",
                                       .title = "固定仓储费",
                                       .width = 110,
                                       .className = "CRZWMSStorageFeeAreaSubDlg",
                                       .tile = {.icon = 182, .keys = "wms_area_fee_query"}};
    RegisterPage<CRZWMSStorageFeeAreaSubDlg>(kRow);
}};

// As with the monthly report, the second key is also the right in the page's entry:
// "wms_fee_day_query" switches kDailyPage to its rightPath, while "wms_storage_fee_day_query"
// alone leaves the page on the path in kDailyPaths.
template <>
const PageRegistration kPageRegistration<CRZWMSStorageFeeDayMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 124,
                                       .keys = "wms_storage_fee_day_query|wms_fee_day_query",
                                       .title = "仓储费日报",
                                       .width = 110,
                                       .className = "CRZWMSStorageFeeDayMgSubDlg",
                                       .tile = {.icon = 182}};
    RegisterPage<CRZWMSStorageFeeDayMgSubDlg>(kRow);
}};

// One key only, and kLocationFeePage names no right, so every holder queries the same path. The id
// must stay different from those of the other pages: 119, 122, 123 and 124 are taken above.
template <>
const PageRegistration kPageRegistration<CRZWMSStorageFeeLocationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 134,
                                       .keys = "wms_location_fee_query",
                                       .title = "库位仓储费",
                                       .width = 110,
                                       .className = "CRZWMSStorageFeeLocationMgSubDlg",
                                       .tile = {.icon = 404, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZWMSStorageFeeLocationMgSubDlg>(kRow);
}};
