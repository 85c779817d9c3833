/*
 * Sets up the list of tyre usage records and sends its six tyre operations to the tyre dialog. The
 * page definition supplies the bar, buttons, paths and lookups. One command array drives both
 * OnCommandId and UpdateButtons, so an operation added to it is opened and enabled by the same
 * rules as the others.
 */
#include "Tavo/fleet/tyres/RZFleetTyreUsedListSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/fleet/tyres/TyreCommandStates.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

// The state combo takes its entries from the constants of type tyre_state; supplier and vehicle
// are served by the lookups named in the page definition.
const QueryFieldDef kUseBar[] = {
    {.name = "number"},
    {.name = "supplier", .wide = true, .kind = "combo"},
    {.name = "tyre_state", .kind = "combo", .constantType = "tyre_state"},
    {.name = "vehicle_number", .kind = "combo"},
};

const ToolButtonDef kUseTools[] = {
    {.id = kCmdLoad, .caption = "装车", .right = "tyre_put", .sizedBy = "回单", .padded = true},
    {.id = kCmdRemove, .caption = "拆下", .right = "tyre_remove", .sizedBy = "回单", .padded = true},
    {.id = kCmdReplace, .caption = "更换", .right = "tyre_return", .sizedBy = "回单", .padded = true},
    {.id = kCmdCancelReplace,
     .caption = "取消更换",
     .right = "tyre_unreturn",
     .sizedBy = "回单",
     .padded = true},
    {.id = kCmdScrap, .caption = "报废", .right = "tyre_scrap", .sizedBy = "回单", .padded = true},
    {.id = kCmdCancelScrap,
     .caption = "取消报废",
     .right = "tyre_unscrap",
     .sizedBy = "回单",
     .padded = true},
};

const ApiPathDef kUsePaths[] = {
    {kPathMainQuery, "/api/v1/TyreList/query"},
    {kPathDelete, "/api/v1/TyreList/delete"},
    {kPathCarrierLookup, "/api/queryRZCarrier"},
};

const char* const kUseEvents[] = {"tyre"};

// Unlike a plain master list this one names a state field, the same tyre_state the bar can filter
// by.
const ListPageDef kUsePage = FleetMasterListForm({
    .table = "TYRE",
    .mainList = CRZFleetTyreUsedListSubDlg::kList,
    .uiTable = "ui_table_tyre",
    .caption = "轮胎使用记录:",
    .stateField = "tyre_state",
    .profileSection = "/fleet/tyre_list_mg",
    .paths = kUsePaths,
    .events = kUseEvents,
    .tools = kUseTools,
    .queryFields = kUseBar,
    .lookups = {.suppliers = true, .lineVehicles = true},
});

// 取消外销 (1479) is not offered: the service has no path that cancels a sale.
constexpr int kUseCommands[] = {kCmdLoad,   kCmdReplace,       kCmdScrap,
                                kCmdRemove, kCmdCancelReplace, kCmdCancelScrap};

} // namespace

CRZFleetTyreUsedListSubDlg::CRZFleetTyreUsedListSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, kUsePage)
{
}

int CRZFleetTyreUsedListSubDlg::OnCommandId(int code, int id)
{
    // The id goes to the dialog unchanged and tells it which operation to run. An id outside the
    // array falls through to the base, which handles the common list commands.
    for (const int command : kUseCommands) {
        if (id == command) {
            OpenTyreDlg(id);
            return 1;
        }
    }
    return CRZFleetMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetTyreUsedListSubDlg::UpdateButtons()
{
    // One count serves all six buttons, and TyreUseCommandOn decides for each id whether the
    // counted rows allow it.
    const TyreUseCounts counts = CountTyreUseRows(*this);
    for (const int id : kUseCommands)
        EnableItemById(id, TyreUseCommandOn(id, counts) ? TRUE : FALSE);
}
