/*
 * Describes a list page of transports almost wholly as constant tables: query bar, tool buttons,
 * API paths, events and columns are gathered into one page definition, which the constructor hands
 * to the base class. Three row rules decide from the current row's stored values whether a button
 * is enabled. The only behaviour added in code is a command override that swallows the two arrival
 * commands; other commands go on to the base class. A static registration at the end announces the
 * page.
 */
#include "Tavo/tms/threepl/RZTMS3PLTransportOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsCaptionRowForm.h"

namespace
{

// Only the exact text "1" counts as invalid; an empty or any other value leaves the row valid.
bool IsInvalid(const CRZTable& row)
{
    return row.GetValue("is_invalid") == "1";
}

// The invalid flag is tested before the state, so a row already invalidated is refused even while
// its state still reads "working". With no row the answer is no, and the null test must stay first
// because the row is dereferenced right after it.
bool MayInvalidate(const CRZTable* row)
{
    if (row == nullptr || IsInvalid(*row))
        return false;
    const CString state = row->GetValue("t_s");
    return state == "working" || state == "loaded";
}

// Complements the 取消审核 button, which needs is_verified to be "1": a row enables one of the two,
// never both. An empty flag counts as not verified.
bool MayVerify(const CRZTable* row)
{
    return row != nullptr && row->GetValue("is_verified") != "1";
}

// This page has no arrival paths: its arrival buttons show for their rights and stay off.
bool NeverHere(const CRZTable* /*row*/)
{
    return false;
}

// The two lookup combos show a name but are keyed by "id", so the text seen and the key are
// different fields.
const QueryFieldDef kTransportBar[] = {
    {.name = "number", .caption = "单号:", .halfCaption = true, .ownField = true, .length = 32},
    {.name = "driver_name",
     .caption = "司机:",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "driver_name",
     .ownField = true,
     .length = 32},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "vehicle_number",
     .ownField = true,
     .length = 32},
    // The state filter offers the delivery states, sent under this name.
    {.name = "transport_order_state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .constantType = "delivery_order_state",
     .ownField = true,
     .length = 32},
};

// 到货确认 and 审核 stand apart from the buttons before them, whether or not those show.
const ToolButtonDef kTransportTools[] = {
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "transport_invalid",
     .enable = ToolEnable::ByRule,
     .rule = MayInvalidate,
     .padded = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "transport_delete",
     .enable = ToolEnable::WhenField,
     .field = "is_invalid",
     .value = "1",
     .padded = true,
     .roomAfter = 8},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "transport_arrived",
     .enable = ToolEnable::ByRule,
     .rule = NeverHere,
     .padded = true},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "transport_unarrived",
     .enable = ToolEnable::ByRule,
     .rule = NeverHere,
     .padded = true,
     .roomAfter = 24},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "transport_verify",
     .enable = ToolEnable::ByRule,
     .rule = MayVerify,
     .padded = true},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "transport_unverify",
     .enable = ToolEnable::WhenField,
     .field = "is_verified",
     .value = "1",
     .padded = true},
};

// Invalidate and delete are separate steps: 删除 is enabled only once is_invalid is "1", so a
// working row has to be invalidated first. A command given a new button here needs its path in
// this table too.
const ApiPathDef kTransportPaths[] = {
    {kPathMainQuery, "/api/v1/transport/query"},   {kPathInvalidate, "/api/v1/transport/invalid"},
    {kPathDelete, "/api/v1/transport/delete"},     {kPathVerify, "/api/v1/transport/verify"},
    {kPathUnverify, "/api/v1/transport/unverify"},
};

const char* const kTransportEvents[] = {"rz_transport", "event_department_changed"};

const char* const kTransportColumns[] = {
    "disp_time",      "number",         "t_s",         "is_verified",  "update_count", "damaged_count",
    "transport_type", "vehicle_number", "driver_name", "driver_phone", "t_piece",      "t_weight",
    "t_volume",       "t_orders",       "remark",      "batch_number"};

// Holds pointers to the tables above rather than copies of their text, so those must keep static
// storage. The stateField names the same "t_s" that MayInvalidate reads; change both together.
constexpr ListPageDef kTransportPage = TmsCaptionRowForm({
    .table = "RZ_TRANSPORT",
    .mainList = CRZTMS3PLTransportOrderMgSubDlg::kList,
    .uiTable = "ui_table_transport",
    .caption = "运输记录:",
    .stateField = "t_s",
    .profileSection = "/tms/transport_mg",
    .paths = kTransportPaths,
    .events = kTransportEvents,
    .tools = kTransportTools,
    .queryFields = kTransportBar,
    .columns = kTransportColumns,
    .excel = {.kind = 1},
    .dateCaption = "派车时间从",
    .captionRow = {.excelOnRow = true, .excelLift = 2},
    .ticks = false,
    .ownColumns = true,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
});

} // namespace

// The definition is a namespace constant, so it outlives every dialog built from it.
CRZTMS3PLTransportOrderMgSubDlg::CRZTMS3PLTransportOrderMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kTransportPage)
{
}

// Returning 1 before the base call keeps the arrival ids from reaching the base class at all, a
// second guard beside the disabled buttons.
int CRZTMS3PLTransportOrderMgSubDlg::OnCommandId(int code, int id)
{
    // The arrival of a 3PL transport is confirmed in its editor: the buttons start nothing here,
    // whatever sends their commands.
    if (id == kCmdConfirmArrival || id == kCmdCancelArrival)
        return 1;
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

// The lambda runs when this variable is initialised, so the registration needs no explicit call.
// The entry is static and therefore still exists after the lambda returns.
template <>
const PageRegistration kPageRegistration<CRZTMS3PLTransportOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 128,
                                       .keys = "3pl_transport_mg",
                                       .title = "运输管理",
                                       .className = "CRZTMS3PLTransportOrderMgSubDlg",
                                       .tile = {.icon = 339, .iconColor = kPaletteDodgerBlue3Tile}};
    RegisterPage<CRZTMS3PLTransportOrderMgSubDlg>(kRow);
}};
