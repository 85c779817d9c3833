/*
 * Describes the list of tyre stock-ins purely as data: query fields, buttons, service paths and
 * the event name are gathered into one page definition, and the constructor hands it to the
 * list-page base, which does the work.
 */
#include "Tavo/fleet/tyres/RZFleetTyreInListSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

const QueryFieldDef kInBar[] = {{.name = "number"}, {.name = "name"}};

// Each button is tied to a right of its own. The class overrides no command handler, so all three
// ids are handled by the base.
const ToolButtonDef kInTools[] = {
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "tyre_in_list_invalid", .sizedBy = "回单"},
    {.id = kCmdVerify, .caption = "审核", .right = "tyre_in_list_verify", .sizedBy = "回单", .padded = true},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "tyre_in_list_unverify",
     .sizedBy = "回单",
     .padded = true},
};

const ApiPathDef kInPaths[] = {
    {kPathMainQuery, "/api/v1/TyreInList/query"},   {kPathInvalidate, "/api/v1/TyreInList/invalid"},
    {kPathDelete, "/api/v1/TyreInList/delete"},     {kPathVerify, "/api/v1/TyreInList/verify"},
    {kPathUnverify, "/api/v1/TyreInList/unverify"},
};

const char* const kInEvents[] = {"tyre_in_list"};

// Takes in the arrays above, which therefore have to be defined before it.
const ListPageDef kInPage = FleetMasterListForm({
    .table = "TYRE_IN_LIST",
    .mainList = CRZFleetTyreInListSubDlg::kList,
    .uiTable = "ui_table_tyre_in_list",
    .caption = "轮胎入库记录:",
    .profileSection = "/fleet/tyre_in_list_mg",
    .paths = kInPaths,
    .events = kInEvents,
    .tools = kInTools,
    .queryFields = kInBar,
});

} // namespace

CRZFleetTyreInListSubDlg::CRZFleetTyreInListSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, kInPage)
{
}
