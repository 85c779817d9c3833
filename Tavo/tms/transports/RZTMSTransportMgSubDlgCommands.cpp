// The transport list's row menu and commands: each command held to its button's right whichever
// way it comes, the new and view openers of the transport editor, the expense entry of a row and
// the list of the claims it has, and the state moves that have no control of their own.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/RowRemovalPrompts.h"
#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

namespace
{

const CommandRightRule kTransportListCommandRights[] = {
    {{kCmdNew, kCmdMenuNewTransport}, {"transport_new"}},
    {{kCmdInvalidate, kCmdMenuInvalidate}, {"transport_invalid"}},
    {{kCmdDelete}, {"transport_delete"}},
    {{kCmdDepart, kCmdMenuDepart}, {"transport_depart"}},
    {{kCmdUndepart, kCmdMenuUndepart}, {"transport_undepart"}},
    {{kCmdTrack, kCmdMenuTransportTrackRecords}, {"track_new"}},
    {{kCmdConfirmArrival, kCmdMenuConfirmArrival}, {"transport_arrived"}},
    {{kCmdCancelArrival, kCmdMenuCancelArrival}, {"transport_unarrived"}},
    {{kCmdVerify, kCmdMenuVerify}, {"transport_verify"}},
    {{kCmdUnverify, kCmdMenuUnverify}, {"transport_unverify"}},
    {{kCmdMenuExpenseRecords}, {"transport_expense_mg"}}};

// The menu entries that repeat a tool button, with the button's right.
constexpr struct {
    UINT id;
    const char* right;
} kTransportMenuRights[] = {{kCmdMenuNewTransport, "transport_new"},
                            {kCmdMenuInvalidate, "transport_invalid"},
                            {kCmdMenuDepart, "transport_depart"},
                            {kCmdMenuUndepart, "transport_undepart"},
                            {kCmdMenuConfirmArrival, "transport_arrived"},
                            {kCmdMenuCancelArrival, "transport_unarrived"},
                            {kCmdMenuTransportTrackRecords, "track_new"},
                            {kCmdMenuVerify, "transport_verify"},
                            {kCmdMenuUnverify, "transport_unverify"},
                            // The claims are those of the expense list, seen under its right.
                            {kCmdMenuExpenseRecords, "transport_expense_mg"}};

// The moves a transport makes without a control of the page: the acting rows in one state.
constexpr struct {
    int id;
    const char* path;
    const char* state;
} kTransportMoves[] = {{kCmdReject, "/api/v1/transport/reject", "working"},
                       {kCmdUnreject, "/api/v1/transport/unreject", "rejected"},
                       {kCmdRunEmpty, "/api/v1/transport/cancel", "working"},
                       {kCmdCancelRunEmpty, "/api/v1/transport/uncancel", "cancelled"}};

void RegisterTransportMenu()
{
    RegisterPopupMenuRows(CRZTMSTransportMgSubDlg::kRowMenu, "运输管理",
                          {{kCmdMenuView, "查看"},
                           kPopupMenuSeparator,
                           {kCmdMenuNewTransport, "新建"},
                           {kCmdMenuInvalidate, "作废"},
                           kPopupMenuSeparator,
                           {kCmdMenuDepart, "发车"},
                           {kCmdMenuUndepart, "取消发车"},
                           {kCmdMenuConfirmArrival, "到货确认"},
                           {kCmdMenuCancelArrival, "取消到货"},
                           kPopupMenuSeparator,
                           {kCmdMenuTransportTrackRecords, "运输跟踪"},
                           kPopupMenuSeparator,
                           {kCmdMenuEnterExpenses, "添加报销"},
                           {kCmdMenuExpenseRecords, "查看报销"},
                           kPopupMenuSeparator,
                           {kCmdMenuVerify, "审核"},
                           {kCmdMenuUnverify, "取消审核"},
                           kPopupMenuSeparator});
}

} // namespace

bool CRZTMSTransportMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterTransportMenu();
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    if (grid == nullptr || !grid->GetSafeHwnd() || !menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    for (const auto& entry : kTransportMenuRights) {
        if (!HasPermission(entry.right))
            EnableMenuItem(popup, entry.id, MF_BYCOMMAND | MF_GRAYED);
    }
    // 作废 takes the current row: it is offered for a valid row on its way or waiting to leave.
    const CRZTable* row = CurrentRow();
    const bool valid = row != nullptr && row->GetValue("is_invalid") != "1";
    const CString state = row != nullptr ? row->GetValue("t_s") : CString();
    if (!valid || (state != "loaded" && state != "working"))
        EnableMenuItem(popup, kCmdMenuInvalidate, MF_BYCOMMAND | MF_GRAYED);
    // 审核 and 取消审核 act on the acting rows, as their buttons do, and follow the same counts.
    int invalid = 0, loaded = 0, working = 0, arrived = 0, verified = 0;
    const int considered = CountSelectedByState(invalid, loaded, working, arrived, verified);
    if (verified >= considered)
        EnableMenuItem(popup, kCmdMenuVerify, MF_BYCOMMAND | MF_GRAYED);
    if (verified == 0)
        EnableMenuItem(popup, kCmdMenuUnverify, MF_BYCOMMAND | MF_GRAYED);
    return true;
}

void CRZTMSTransportMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowContextMenu(cursor);
}

void CRZTMSTransportMgSubDlg::ShowContextMenu(POINT screen)
{
    CMenu menu;
    if (!BuildRowMenu(menu))
        return;
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), screen.x, screen.y, this);
    menu.DestroyMenu();
}

void CRZTMSTransportMgSubDlg::OnNew(int code, int /*id*/)
{
    (void)OnCommandId(code, kCmdNew);
}

void CRZTMSTransportMgSubDlg::OpenExpenseEntry()
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 900, 700);
    // Edit mode: the entry asks for the fee items, the transport and the claimants at once.
    args.newRecord = true;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZTMSTransportExpenseInputDlg", args);
}

void CRZTMSTransportMgSubDlg::OpenExpenseRecords()
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("transport_id", row->GetValue("id"));
    args.SetField("t_number", row->GetValue("t_number"));
    (void)OpenDialogModal("CRZTMSTransportExpenseMgSubDlg", args);
}

int CRZTMSTransportMgSubDlg::OnCommandId(int code, int id)
{
    if (!MayRunCommand(kTransportListCommandRights, id))
        return 1;
    switch (id) {
    case kCmdNew:
    case kCmdMenuNewTransport:
        OpenTransportDlg(1, "m");
        return 1;
    case kCmdMenuView:
        OpenTransportDlg(3, "");
        return 1;
    case kCmdMenuEnterExpenses:
        OpenExpenseEntry();
        return 1;
    case kCmdMenuExpenseRecords:
        OpenExpenseRecords();
        return 1;
    default:
        break;
    }
    for (const auto& move : kTransportMoves) {
        if (id != move.id)
            continue;
        CString remark;
        if (id == kCmdReject && !AskRejectRemark(this, remark, FitSizeToScreen(400, 320)))
            return 1;
        PostRowsInStates(move.path, move.state, "t_s", id == kCmdReject ? "reject_remark" : "", remark);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}
