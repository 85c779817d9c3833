// The dispatch list: its def, the row menu from the current row, and the page's own state
// actions.

#include "Tavo/tms/vdispatch/RZTMSDispatchMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/RowRemovalPrompts.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/DriverQueryField.h"
#include "Tavo/tms/StateToolRows.h"
#include "Tavo/tms/TmsCaptionRowForm.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace
{

// The page's own state actions without a prompt: the state a bill must be in and the path.
struct DispatchBillAction {
    // An initializer_list only points at its elements. Here the backing arrays live as long as the
    // table, because the table is a static object initialised in place. Assigning a new braced
    // list to ids later would leave it pointing at elements that are already gone.
    std::initializer_list<int> ids;
    const char* state;
    const char* path;
};
// Each entry pairs a command's plain id with its row menu id, so both take the same path. The
// cancelling of a return has only a menu id. OnCommandId searches this table before its switch, so
// an id added here never reaches a case label there.
const DispatchBillAction kDispatchBillActions[] = {
    {{kCmdRunEmpty, kCmdMenuRunEmpty}, "working", "/api/v1/tms/dispatch/cancel"},
    {{kCmdCancelRunEmpty, kCmdMenuCancelRunEmpty}, "cancelled", "/api/v1/tms/dispatch/uncancel"},
    {{kCmdUnreject, kCmdMenuUnreject}, "rejected", "/api/v1/tms/dispatch/unreject"},
    {{kCmdMenuCancelReturn}, "back", "/api/v1/tms/dispatch/unback"}};

// The actions of the base that this page guards by a right, whichever way they are started.
const struct {
    // Both ids of an action belong in one entry. If one were left out, DispatchMayRun would let
    // that way of starting the action through without asking for the right.
    std::initializer_list<int> ids;
    const char* right;
} kDispatchGuarded[] = {{{kCmdDepart, kCmdMenuDepart}, "tms_dispatch_depart"},
                        {{kCmdUndepart, kCmdMenuUndepart}, "tms_dispatch_undepart"},
                        {{kCmdConfirmArrival, kCmdMenuConfirmArrival}, "tms_dispatch_arrived"},
                        {{kCmdCancelArrival, kCmdMenuCancelArrival}, "tms_dispatch_unarrived"}};

// False when the command needs a right the user does not hold.
bool DispatchMayRun(int id)
{
    // The first entry holding the id decides, so an id should stand under one right only. For
    // example, kCmdMenuDepart is found in the first entry and the answer is whether the user holds
    // "tms_dispatch_depart".
    for (const auto& guarded : kDispatchGuarded) {
        if (std::find(guarded.ids.begin(), guarded.ids.end(), id) != guarded.ids.end())
            return HasPermission(guarded.right);
    }
    // An id outside the table passes. This says only that this table sets no right for it:
    // kCmdMenuReject, for instance, gets true here and is then limited by the row's state alone.
    return true;
}

// Puts the row menu's definition under kRowMenu, the id BuildRowMenu loads it by. It holds
// captions and command ids only; what is enabled is worked out afresh for each menu that is built.
void RegisterDispatchMenu()
{
    // The flag is shared by all instances of the page, so the menu is registered once per process
    // however many pages open or menus are built. Later calls fall through at once.
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem rows;
        rows.flags = MF_POPUP;
        // The commands sit one level down, as the items of this popup row, and it is that inner
        // popup that BuildRowMenu greys and enables.
        rows.text = "dispatch_option";
        rows.items = {{MF_STRING, kCmdMenuView, "查看", {}},
                      {MF_STRING, kCmdMenuDepart, "发车", {}},
                      {MF_STRING, kCmdMenuUndepart, "取消发车", {}},
                      {MF_STRING, kCmdMenuConfirmArrival, "到货确认", {}},
                      {MF_STRING, kCmdMenuCancelArrival, "取消到货确认", {}},
                      separator,
                      {MF_STRING, kCmdMenuRunEmpty, "放空", {}},
                      {MF_STRING, kCmdMenuCancelRunEmpty, "取消放空", {}},
                      {MF_STRING, kCmdMenuReject, "拒收", {}},
                      {MF_STRING, kCmdMenuUnreject, "取消拒收", {}},
                      {MF_STRING, kCmdMenuReturnToFactory, "返仓", {}},
                      {MF_STRING, kCmdMenuCancelReturn, "取消返仓", {}}};
        RegisterMenuResource(CRZTMSDispatchMgSubDlg::kRowMenu, {std::move(rows)});
    });
}

// The entries the transport_state combo is given directly. The nullptr closes the array, so
// further entries go before it.
const char* const kStateEntries[] = {"", "全部", nullptr};

const QueryFieldDef kDispatchBar[] = {
    {.name = "number", .caption = "单号:", .halfCaption = true, .ownField = true, .length = 16},
    {.name = "carrier_name", .caption = "承运商:", .wide = true, .ownField = true, .length = 64},
    kDriverQueryField,
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "vehicle_number",
     .lookupTable = true,
     .ownField = true,
     .length = 64},
    {.name = "transport_state",
     .caption = "状态:",
     .kind = "combo",
     .options = kStateEntries,
     .captionLess = 30,
     .constantType = "transport_state",
     .optionsWhenNone = true,
     .ownField = true,
     .length = 32},
};

// 发车 and 审核 stand apart from the buttons before them, whether or not those show. The
// buttons follow the acting rows' states.
const ToolButtonDef kDispatchTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "tms_dispatch_insert", .padded = true},
    ActingStateTool(kCmdInvalidateEntry, "作废", "tms_dispatch_invalid", "working|loaded"),
    ActingStateTool(kCmdDelete, "删除", "tms_dispatch_delete", "invalid", 8),
    ActingStateTool(kCmdDepart, "发车", "tms_dispatch_depart", "loaded"),
    ActingStateTool(kCmdUndepart, "取消发车", "tms_dispatch_undepart", "working"),
    ActingStateTool(kCmdConfirmArrival, "到货确认", "tms_dispatch_arrived", "working"),
    ActingStateTool(kCmdCancelArrival, "取消到货", "tms_dispatch_unarrived", "arrived", 16),
    VerifyTool("tms_dispatch_verify"),
    UnverifyTool("tms_dispatch_unverify"),
};

// Paths looked up by key for the list's common operations. Running empty, rejecting and returning
// have their paths where they are posted, in kDispatchBillActions, RejectRows and SendBackRows, so
// a changed endpoint may have to be sought in either place.
const ApiPathDef kDispatchPaths[] = {
    {kPathMainQuery, "/api/v1/tms/dispatch/query"},
    {kPathInvalidate, "/api/v1/tms/dispatch/invalid"},
    {kPathDelete, "/api/v1/tms/dispatch/delete"},
    {kPathVerify, "/api/v1/tms/dispatch/verify"},
    {kPathUnverify, "/api/v1/tms/dispatch/unverify"},
    {kPathDriverLookup, "/api/v1/tms/dispatch/driver/query"},
    {kPathVehicleLookup, "/api/v1/tms/dispatch/vehicle/query"},
};

const char* const kDispatchEvents[] = {"rz_tms_dispatch", "event_department_changed"};

const char* const kDispatchPageColumns[] = {"loading_time",
                                            "dispatch_time",
                                            "number",
                                            "dispatch_station_name",
                                            "dest_station_name",
                                            "transport_state",
                                            "is_reconciled",
                                            "is_verified",
                                            "update_count",
                                            "damaged_count",
                                            "transport_type",
                                            "vehicle_number",
                                            "driver_name",
                                            "driver_phone",
                                            "total_piece",
                                            "total_weight",
                                            "total_volume",
                                            "total_orders",
                                            "settlement_type",
                                            "total_fee",
                                            "prepay",
                                            "receipt_pay",
                                            "monthly",
                                            "oil_card",
                                            "collect",
                                            "collect_freight",
                                            "collection_fee",
                                            "increase_fee",
                                            "decrease_fee",
                                            "d_damaged_fee",
                                            "d_freight",
                                            "d_loading_fee",
                                            "d_forklift_fee",
                                            "d_warehouse_in_fee",
                                            "d_other_fee",
                                            "back",
                                            "remark",
                                            "batch_number"};

// The definition refers to the tables above instead of holding their contents, so those must keep
// static storage. A table built inside a function could not be used here.
constexpr ListPageDef kDispatchPage = TmsCaptionRowForm({
    .table = "RZ_TMS_DISPATCH",
    .mainList = CRZTMSDispatchMgSubDlg::kList,
    .uiTable = "ui_table_rz_tms_dispatch",
    .caption = "派车记录:",
    .stateField = "transport_state",
    .profileSection = "/tms/tms_dispatch_mg",
    .paths = kDispatchPaths,
    .events = kDispatchEvents,
    .tools = kDispatchTools,
    .queryFields = kDispatchBar,
    .columns = kDispatchPageColumns,
    .excel = {.kind = 1},
    .bar = {.branchCaptionLess = 20},
    .combos = {.branch = true},
    .dateCaption = "装车时间从:",
    .ownColumns = true,
    .lookups = {.drivers = true, .vehicles = true},
});

} // namespace

CRZTMSDispatchMgSubDlg::CRZTMSDispatchMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kDispatchPage)
{
    // The arrival commands have no case in OnCommandId; after the check of rights they go on to
    // the base class. These inherited members hold this page's endpoints for them.
    m_arrivalPath = "/api/v1/tms/dispatch/arrived";
    m_cancelArrivalPath = "/api/v1/tms/dispatch/unarrived";
    m_queryType = "fee|sum";
}

std::unique_ptr<CMyDialog> CRZTMSDispatchMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSDispatchMgSubDlg>(args.owner);
    // A zero mode in the arguments leaves the value the constructor set, so an opener that gives
    // no mode does not overwrite it.
    if (args.dcMode)
        page->m_dcMode = args.dcMode;
    return page;
}

void CRZTMSDispatchMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    // The count only grows: a row that comes back in a later query is counted again, so this is a
    // tally of formatting calls and not of distinct bills.
    ++m_rowsFormatted;
    CRZTMSMainClientSubDlg::FormatRecord(row);
}

CString CRZTMSDispatchMgSubDlg::RowState(const CRZTable& record)
{
    // The invalid flag is tested first because the transport state keeps its own value beside it.
    // A row with is_invalid "1" and transport_state "working" yields "invalid", which matches no
    // entry of the row menu, so none of its state actions is offered.
    return record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue("transport_state");
}

bool CRZTMSDispatchMgSubDlg::BuildRowMenu(CMenu& menu)
{
    // Registration has to come before the load below, which finds the menu by kRowMenu.
    RegisterDispatchMenu();
    CMenu* popup = LoadedPopup(menu, kRowMenu);
    if (popup == nullptr)
        return false;
    const CRZTable* row = CurrentRow();
    // Without a current row the state stays empty, and the null checks below grey every command,
    // viewing included.
    const CString state = row != nullptr ? RowState(*row) : CString();
    // The states here repeat those the commands post with, such as "working" for running empty in
    // kDispatchBillActions and for rejecting in RejectRows. A change to one needs the same change
    // to the other, or the menu offers an action for a state it is not posted for.
    const struct {
        UINT id;
        const char* state;
    } entries[] = {{kCmdMenuDepart, "loaded"},           {kCmdMenuUndepart, "working"},
                   {kCmdMenuConfirmArrival, "working"},  {kCmdMenuCancelArrival, "arrived"},
                   {kCmdMenuRunEmpty, "working"},        {kCmdMenuCancelRunEmpty, "cancelled"},
                   {kCmdMenuReject, "working"},          {kCmdMenuUnreject, "rejected"},
                   {kCmdMenuReturnToFactory, "working"}, {kCmdMenuCancelReturn, "back"}};
    EnableMenuItem(popup, kCmdMenuView, MF_BYCOMMAND | (row != nullptr ? MF_ENABLED : MF_GRAYED));
    for (const auto& entry : entries) {
        // Both the state and the right must fit. For a "working" row the entries for cancelling
        // departure, confirming arrival, running empty, rejecting and returning can be enabled,
        // the first two only with their rights; departure stays grey because it needs "loaded".
        const bool on = row != nullptr && state == entry.state && DispatchMayRun(static_cast<int>(entry.id));
        EnableMenuItem(popup, entry.id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    }
    return true;
}

void CRZTMSDispatchMgSubDlg::ShowContextMenu(int x, int y)
{
    // The menu is filled through the callback, so its entries follow the row that is current when
    // it is built.
    TrackBuiltMenu(this, {x, y}, [this](CMenu& menu) { return BuildRowMenu(menu); });
}

void CRZTMSDispatchMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    // Activating a row does the same as the menu's view command, with the same arguments; the code
    // and id of the event play no part.
    EditDispatchBill(3, 7);
}

void CRZTMSDispatchMgSubDlg::RejectRows()
{
    CString remark;
    // Nothing is posted unless the prompt returns true, so backing out of it leaves the bills as
    // they are.
    if (AskRejectRemark(this, remark))
        PostRowsInStates("/api/v1/tms/dispatch/reject", "working", m_stateField, "reject_remark", remark);
}

void CRZTMSDispatchMgSubDlg::SendBackRows()
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "返仓备注录入";
    prompt.m_label = "返仓备注";
    prompt.m_lengthLimit = 128;
    prompt.m_editNew = 1;
    prompt.SetDialogSize(400, 320);
    // The bills go back however the prompt was closed; only a confirmed text is their remark.
    const bool confirmed = prompt.DoModal() == IDOK;
    // The typed text is converted from GBK to UTF-8 before it is sent. When the prompt was not
    // confirmed, an empty remark goes out in its place.
    PostRowsInStates("/api/v1/tms/dispatch/back", "working", m_stateField, "back_remark",
                     confirmed ? CString(platform::GbkToUtf8String(prompt.m_value).c_str()) : CString());
}

// Commands pass three stages in order: the check of rights, the table of plain state actions, then
// the switch. A command refused for want of a right returns 1 like a handled one and so never
// reaches the base class.
int CRZTMSDispatchMgSubDlg::OnCommandId(int code, int id)
{
    // 发车, 取消发车, 到货确认 and 取消到货 need their right however they are started.
    if (!DispatchMayRun(id))
        return 1;
    for (const DispatchBillAction& action : kDispatchBillActions) {
        if (std::find(action.ids.begin(), action.ids.end(), id) != action.ids.end()) {
            // No remark goes with these actions, so the field name and the text are both empty.
            PostRowsInStates(action.path, action.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    switch (id) {
    case kCmdNew:
        // The first argument tells the cases apart: 1 for a new bill, 3 for the current row, as in
        // kCmdMenuView and OnListActivate.
        EditDispatchBill(1, 7);
        return 1;
    case kCmdMenuView:
        EditDispatchBill(3, 7);
        return 1;
    case kCmdReject:
    case kCmdMenuReject:
        RejectRows();
        return 1;
    case kCmdMenuReturnToFactory:
        SendBackRows();
        return 1;
    case kCmdInvalidateEntry:
        InvalidateCurrent(code, id);
        return 1;
    default:
        // Departure, arrival, deletion and verification, with their reverses, end up here, since
        // this page only checks rights for some of them and supplies their paths or settings.
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

template <>
const PageRegistration kPageRegistration<CRZTMSDispatchMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 247,
                                       .keys = "tms_dispatch_mg",
                                       .title = "派车记录",
                                       .className = "CRZTMSDispatchMgSubDlg",
                                       .tile = {.icon = 339, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage(kRow, &CRZTMSDispatchMgSubDlg::MakeForOpener);
}};
