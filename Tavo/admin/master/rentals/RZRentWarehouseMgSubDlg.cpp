#include "Tavo/admin/master/rentals/RZRentWarehouseMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

const QueryFieldDef kRentWarehouseBar[] = {
    {.name = "name", .caption = "名称:", .kind = "combo"},
    {.name = "code"},
    {.name = "state", .kind = "combo", .pickOnly = true},
};

// Every tool button stays usable whatever the rows' states: the service decides.
const ToolButtonDef kRentWarehouseTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rent_warehouse_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rent_warehouse_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rent_warehouse_delete"},
    {.id = kCmdEnable,
     .caption = "启用",
     .right = "rent_warehouse_enable",
     .gap = 8,
     .handler = PageCommand(&CRZRentWarehouseMgSubDlg::EnableWarehouses)},
    {.id = kCmdDisable,
     .caption = "停用",
     .right = "rent_warehouse_disable",
     .handler = PageCommand(&CRZRentWarehouseMgSubDlg::DisableWarehouses)},
    {.id = kCmdRentOut,
     .caption = "出租",
     .right = "rent_warehouse_rent",
     .gap = 8,
     .handler = PageCommand(&CRZRentWarehouseMgSubDlg::RentOut)},
    {.id = kCmdStopRenting,
     .caption = "停止出租",
     .right = "rent_warehouse_unrent",
     .handler = PageCommand(&CRZRentWarehouseMgSubDlg::StopRenting)},
    {.id = kCmdAdd,
     .caption = "收租",
     .right = "rent_renew_new",
     .handler = PageCommand(&CRZRentWarehouseMgSubDlg::CollectRent)},
};

const ApiPathDef kRentWarehousePaths[] = {
    {kPathMainQuery, "/api/queryRWarehouse"}, {kPathInvalidate, "/api/invalidRWarehouse"},
    {kPathDelete, "/api/deleteRWarehouse"},   {kPathEnableUsed, "/api/enableRWarehouse"},
    {kPathDisable, "/api/disableRWarehouse"},
};

// Row colours: stopped, free and let warehouses.
constexpr RowColorDef kRentWarehouseRowColors[] = {
    {nullptr, kPaletteText, kPalettePaleGreenRowBack},
    {"3", kPaletteText, kPaletteGrey204RowBack},
    {"1", kPaletteText, kPalettePinkRowBack},
};

constexpr CellColorDef kRentWarehouseCells[] = {
    {"state", kPaletteLightPink2Cell},
    {"price", kPaletteHoneydewCell},
    {"price_type", kPaletteThistleCell},
};

// Phone numbers are shown as text: a leading zero or a dash is part of the number.
const char* const kRentWarehouseTextColumns[] = {"phone"};

const ListPageDef kRentWarehousePage{
    .table = "R_WAREHOUSE",
    .mainList = CRZRentWarehouseMgSubDlg::kList,
    .uiTable = CRZRentWarehouseMgSubDlg::kUITable,
    .caption = "仓库信息：",
    .stateField = "state",
    .profileSection = "/pub/rent_warehouse_mg",
    .paths = kRentWarehousePaths,
    .tools = kRentWarehouseTools,
    .queryFields = kRentWarehouseBar,
    .colors = {.rows = kRentWarehouseRowColors, .cells = kRentWarehouseCells},
    .excel = {.kind = 1},
    .flatGrid = false,
    .columnRules = {.text = kRentWarehouseTextColumns},
};

} // namespace

CRZRentWarehouseMgSubDlg::CRZRentWarehouseMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kRentWarehousePage)
{
}

BOOL CRZRentWarehouseMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    // The branch's warehouse names for the query bar.
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], "name", &params, 0, GetPageSize(), kFlagQuiet);
    return TRUE;
}

void CRZRentWarehouseMgSubDlg::CollectRent()
{
    OpenRentRenewDlg(1);
}

void CRZRentWarehouseMgSubDlg::RentOut()
{
    OpenRentWarehouseDlg(2, 1);
}

void CRZRentWarehouseMgSubDlg::EnableWarehouses()
{
    SwitchWarehouses(true);
}

void CRZRentWarehouseMgSubDlg::DisableWarehouses()
{
    SwitchWarehouses(false);
}

void CRZRentWarehouseMgSubDlg::StopRenting()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveId(row->GetValue("id")))
        return;
    if (AskYesNo("您确认要停止出租该仓库吗？") != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", row->GetValue("id").str());
    (void)PostSave("/api/unrentRWarehouse", kList, &params, 0);
}

void CRZRentWarehouseMgSubDlg::SwitchWarehouses(bool enable)
{
    CAPPParamItem conditions;
    conditions.AddChild("is_disabled", enable ? "1" : "0");
    PostRowsMatching(m_apiPaths[enable ? kPathEnableUsed : kPathDisable], &conditions, nullptr,
                     enable ? "您确认要【启用】所选的%d条记录吗？" : "您确认要【禁用】所选的%d条记录吗？");
}

void CRZRentWarehouseMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRentWarehouseDlg(3, 0);
}

void CRZRentWarehouseMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRentWarehouseDlg(1, 0);
}

template <>
const PageRegistration kPageRegistration<CRZRentWarehouseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 162,
                                       .keys = "rent_warehouse_mg",
                                       .title = "仓库管理",
                                       .width = 110,
                                       .className = "CRZRentWarehouseMgSubDlg",
                                       .tile = {.icon = 401, .iconColor = kPaletteRoyalBlueTile}};
    RegisterPage<CRZRentWarehouseMgSubDlg>(kRow);
}};
