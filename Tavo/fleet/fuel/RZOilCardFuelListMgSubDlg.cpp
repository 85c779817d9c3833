#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

const char* const kFuelValidity[] = {"0", "有效", "1", "作废", nullptr};

const QueryFieldDef kFuelBar[] = {
    {.name = "card_number"},
    {.name = "vehicle_number",
     .kind = "combo",
     .halfCaption = true,
     .lookupKey = "vehicle_number",
     .lookupShown = "vehicle_number"},
    {.name = "driver_name", .halfCaption = true},
    {.name = "is_invalid",
     .caption = "状态:",
     .kind = "combo",
     .options = kFuelValidity,
     .halfCaption = true,
     .narrow = true},
};

const ToolButtonDef kFuelTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "fuel_list_insert"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "fuel_list_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "fuel_list_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "fuel_list_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "fuel_list_unverify"},
};

const ApiPathDef kFuelPaths[] = {
    {kPathMainQuery, "/api/queryFuelList"},   {kPathInvalidate, "/api/invalidFuelList"},
    {kPathDelete, "/api/deleteFuelList"},     {kPathVerify, "/api/verifyFuelList"},
    {kPathUnverify, "/api/unverifyFuelList"},
};

const char* const kFuelEvents[] = {"fuel_list"};

const ListPageDef kFuelPage = FleetMasterListForm({
    .table = "FUEL_LIST",
    .mainList = CRZOilCardFuelListMgSubDlg::kList,
    .uiTable = "ui_table_fuel_list",
    .caption = "加油记录:",
    .profileSection = "/fleet/fuel_list_mg",
    .paths = kFuelPaths,
    .events = kFuelEvents,
    .tools = kFuelTools,
    .queryFields = kFuelBar,
    .combos = {.branch = true},
    .flatGrid = false,
    .dateCaption = "加油时间从:",
    .captionRow = {.listGap = 20},
    .lookups = {.lineVehicles = true},
});

} // namespace

CRZOilCardFuelListMgSubDlg::CRZOilCardFuelListMgSubDlg(CWnd* pParentWnd)
    : CRZMainSubDlg(pParentWnd, kFuelPage)
{
}

void CRZOilCardFuelListMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenFuelEditor(3);
}

void CRZOilCardFuelListMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenFuelEditor(1);
}

template <>
const PageRegistration kPageRegistration<CRZOilCardFuelListMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 312,
                                       .keys = "fuel_list_mg",
                                       .title = "加油记录",
                                       .className = "CRZOilCardFuelListMgSubDlg",
                                       .tile = {.icon = 394, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZOilCardFuelListMgSubDlg>(kRow);
}};
