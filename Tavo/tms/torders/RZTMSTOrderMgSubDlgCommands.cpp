// The T-order page's button states, the row menu and the page's commands: what is greyed or
// enabled by the orders' states, leg states and flags and the user's rights.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

void RegisterTOrderRowMenu()
{
    RegisterPopupMenuRows(kCmdRowMenu, "T_ORDER",
                          {{kCmdMenuView, "查看"},
                           {kCmdMenuTrackingPage, "查看跟踪信息"},
                           {kCmdMenuInvalidate, "作废"},
                           {kCmdMenuRestoreRecord, "恢复"},
                           {kCmdMenuReceive, "接收"},
                           {kCmdMenuDone, "完成"},
                           {kCmdMenuUndone, "取消完成"},
                           {kCmdMenuVerify, "审核"},
                           {kCmdMenuUnverify, "取消审核"},
                           kPopupMenuSeparator,
                           {kCmdMenuAddNote, "添加看板"},
                           {kCmdMenuViewNotes, "查看看板"},
                           {kCmdMenuSetMark, "设置标记"},
                           {kCmdMenuClearMark, "取消标记"},
                           {kCmdMenuDifference, "添加差异"},
                           kPopupMenuSeparator,
                           {kCmdMenuPickUp, "提货"},
                           {kCmdMenuDeliver, "送货"},
                           {kCmdMenuDispatch, "派单"},
                           {kCmdSecondTransfer, "发包"},
                           kPopupMenuSeparator,
                           {kCmdMenuAddExpense, "添加支出"},
                           {kCmdMenuViewExpenses, "查看支出"},
                           kPopupMenuSeparator,
                           {kCmdMenuEditRemarks, "备注维护"}});
}

// An empty leg state counts as "wt" (waiting).
bool TOrderLegIs(const CRZTable& row, const char* field, const char* other)
{
    const CString state = row.GetValue(field);
    return state.IsEmpty() || state == "wt" || state == other;
}

// The state the buttons read: "invalid" for an invalidated order.
CString TOrderShownState(const CRZTable& row)
{
    return row.GetValue("is_invalid") == "1" ? CString("invalid") : row.GetValue("tos");
}

void SetTOrderMenuItem(CMenu* menu, UINT id, bool enabled)
{
    menu->EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

void CRZTMSTOrderMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    int rejects = 0;
    if (grid->GetCheckedCount() > 0) {
        bool invalidatable = false;
        bool invalid = false;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* row = grid->GetCheck(rowId, 0) != 0 ? grid->GetItemData(rowId) : nullptr;
            if (row == nullptr)
                continue;
            const CString pickup = row->GetValue("p_state");
            invalidatable = invalidatable || pickup.IsEmpty() || pickup == "wt";
            invalid = invalid || row->GetValue("is_invalid") == "1";
            if (row->GetValue("tos") == "o" && row->GetValue("is_submit") == "1")
                ++rejects;
        }
        enable(kCmdInvalidate, invalidatable);
        enable(kCmdDelete, invalid);
        enable(kCmdTakeIntoStock, false);
        enable(kCmdTakeOutOfStock, false);
    } else if (const CRZTable* row = CurrentOrder()) {
        const CString state = TOrderShownState(*row);
        const CString type = row->GetValue("order_type");
        const CString warehouse = row->GetValue("w_state");
        enable(kCmdInvalidate, state == "w");
        enable(kCmdDelete, state == "invalid");
        rejects = state == "o" && row->GetValue("is_submit") == "1" ? 1 : 0;
        enable(kCmdTakeIntoStock, type == "purchase" && warehouse == "si");
        enable(kCmdTakeOutOfStock, type == "sales" && warehouse == "so");
    } else {
        for (const int id : {kCmdInvalidate, kCmdDelete, kCmdTakeIntoStock, kCmdTakeOutOfStock})
            enable(id, false);
    }
    enable(kCmdReject, rejects > 0);
    enable(kCmdPickUp, true);
    enable(kCmdDeliver, true);
}

bool CRZTMSTOrderMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterTOrderRowMenu();
    CMenu* popup = LoadedPopup(menu, kCmdRowMenu);
    if (popup == nullptr)
        return false;
    // The scope: the ticked rows, else the current one.
    std::vector<const CRZTable*> scope;
    const CRZTable* current = CurrentOrder();
    if (CMyListCtrl* grid = GetMainListControl(); grid != nullptr && grid->GetCheckedCount() > 0) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetCheck(rowId, 0) != 0)
                if (const CRZTable* row = grid->GetItemData(rowId))
                    scope.push_back(row);
        }
    } else if (current != nullptr) {
        scope.push_back(current);
    }
    int r = 0, w = 0, o = 0, d = 0, verified = 0, unverified = 0;
    for (const CRZTable* row : scope) {
        const CString tos = row->GetValue("tos");
        r += tos == "r";
        w += tos == "w";
        o += tos == "o";
        d += tos == "d";
        if (row->GetValue("is_verified") == "1")
            ++verified;
        else if (tos == "d" || tos == "o" || tos == "w")
            ++unverified;
    }
    // Entries that go without their right, and what enables them when it is held.
    const struct {
        UINT id;
        const char* right;
        bool enabled;
    } ruled[] = {{kCmdMenuInvalidate, "rz_t_order_invalid", w >= 1},
                 {kCmdMenuVerify, "rz_t_order_verify", unverified >= 1},
                 {kCmdMenuUnverify, "rz_t_order_unverify", verified >= 1},
                 {kCmdMenuDone, "rz_t_order_done", d >= 1 || w >= 1},
                 {kCmdMenuUndone, "rz_t_order_undone", o >= 1},
                 {kCmdMenuSetMark, "rz_t_order_mark", true},
                 {kCmdMenuClearMark, "rz_t_order_unmark", true}};
    for (const auto& entry : ruled) {
        if (!HasPermission(entry.right))
            popup->RemoveMenu(entry.id, MF_BYCOMMAND);
        else
            SetTOrderMenuItem(popup, entry.id, entry.enabled);
    }
    SetTOrderMenuItem(popup, kCmdMenuReceive, HasPermission("rz_t_order_accept") && r >= 1);
    SetTOrderMenuItem(popup, kCmdMenuAddExpense, HasPermission("rz_t_order_expense_new"));
    SetTOrderMenuItem(popup, kCmdMenuViewExpenses,
                      current != nullptr && IsPositiveIntString(current->GetValue("id").str()));
    // The legs follow the current row only.
    SetTOrderMenuItem(popup, kCmdMenuPickUp, current != nullptr && TOrderLegIs(*current, "p_state", "pd"));
    SetTOrderMenuItem(popup, kCmdMenuDispatch, current != nullptr && TOrderLegIs(*current, "m_state", "av"));
    SetTOrderMenuItem(popup, kCmdMenuDeliver, current != nullptr && TOrderLegIs(*current, "d_state", "dd"));
    return true;
}

void CRZTMSTOrderMgSubDlg::ShowContextMenu(int x, int y)
{
    if (GetMainListControl() != nullptr)
        TrackBuiltMenu(this, {x, y}, [this](CMenu& menu) { return BuildContextMenu(menu); });
}

void CRZTMSTOrderMgSubDlg::OpenFittedDialog(const char* className, int width, int height)
{
    DialogOpenArgs args = FittedOpenArgs(*this, width, height);
    (void)OpenDialogModal(className, args);
}

int CRZTMSTOrderMgSubDlg::OnCommandId(int code, int id)
{
    // The page runs its own commands before the base, which checks a tool's rights: a command
    // whose button the user is not shown is refused here, from a key or a post as from a click.
    if (ToolRefused(Def()->tools, id))
        return 1;
    if (OnActionCommand(id) != 0)
        return 1;
    switch (id) {
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdInvalidate:
        InvalidateChecked(code, id);
        return 1;
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdOrderActions:
        TrackMenuUnderButton(*this, kCmdOrderActions, [this](CMenu& menu) { return BuildContextMenu(menu); });
        return 1;
    case kCmdMenuView:
        // 查看 opens the order as Enter in the grid does.
        OnListActivate(0, 0);
        return 1;
    case kCmdMenuViewExpenses:
        // The current order's expenses, as its editor's 查看支出 lists them.
        if (const CRZTable* current = CurrentOrder();
            current != nullptr && IsPositiveIntString(current->GetValue("id").str())) {
            DialogOpenArgs args = FittedOpenArgs(*this, 1020, 600);
            args.SetField("order_id", current->GetValue("id"));
            (void)OpenDialogModal(CRZTMSTOrderDlg::kExpenseListDialog, args);
        }
        return 1;
    case kCmdMenuEditRemarks:
        OpenRemarkManager("t_order");
        return 1;
    case kCmdHandOver:
    case kCmdMenuHandOver:
        OpenFittedDialog("CHandOverDlg", 1200, 700);
        return 1;
    case kCmdHandOverRecords:
    case kCmdMenuHandOverRecords:
        OpenFittedDialog("CHandOverListDlg", 1200, 760);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}
