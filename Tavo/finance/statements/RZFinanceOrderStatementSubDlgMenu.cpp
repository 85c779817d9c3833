// The statement menu of the statement lists: its items greyed by the current statement's state,
// and kept or removed by the statement table and the user's rights.

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/windows/Menu.h"

#include <mutex>

namespace
{

MenuResourceItem StatementMenuEntry(UINT id, const char* text)
{
    return {MF_STRING, id, text, {}};
}

// Registers the menu on the first call and does nothing on later ones. It has to run before
// LoadMenu asks for kStatementMenu.
void RegisterStatementMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Separators carry id 0, so they can't be removed by command id;
        // RemoveSeparatorAfterUndone finds one by its position instead.
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "对账单";
        popup.items = {StatementMenuEntry(kCmdMenuView, "查看"),
                       StatementMenuEntry(kCmdMenuApprovals, "查看审批"),
                       separator,
                       StatementMenuEntry(kCmdMenuVerify, "审核"),
                       StatementMenuEntry(kCmdMenuUnverify, "取消审核"),
                       StatementMenuEntry(kCmdMenuDone, "已对"),
                       StatementMenuEntry(kCmdMenuUndone, "取消已对"),
                       separator,
                       StatementMenuEntry(kCmdMenuStatementFees, "费用核销"),
                       StatementMenuEntry(kCmdMenuStatementTaxes, "税费核销"),
                       StatementMenuEntry(kCmdMenuStatementFreight, "运费核销"),
                       StatementMenuEntry(kCmdMenuStatementWarehouseInFee, "进仓费核销"),
                       StatementMenuEntry(kCmdMenuStatementLoadingFee, "装车费核销"),
                       StatementMenuEntry(kCmdMenuStatementUnloadingFee, "卸货费核销"),
                       StatementMenuEntry(kCmdMenuStatementForkliftFee, "叉车费核销"),
                       StatementMenuEntry(kCmdMenuStatementParkFee, "停车费核销"),
                       StatementMenuEntry(kCmdMenuStatementCustomsFee, "报关费核销"),
                       StatementMenuEntry(kCmdMenuStatementOtherFee, "其他费用核销"),
                       StatementMenuEntry(kCmdMenuStatementRebate, "回扣核销"),
                       separator,
                       StatementMenuEntry(kCmdMenuWriteOffCollectionFee, "代收货款核销"),
                       StatementMenuEntry(kCmdMenuStatementCollectFreight, "代收运费核销")};
        RegisterMenuResource(CRZFinanceOrderStatementSubDlg::kStatementMenu, {std::move(popup)});
    });
}

// Greyed items by the statement's state.
struct StateGreys {
    // Compared with the row's value in the page's m_stateField.
    const char* state;
    std::vector<UINT> ids;
};

// A listed state replaces the default set, it doesn't add to it. For example "done" greys 审核, 取消审核
// and 已对, which leaves 取消已对 and the write-offs available as far as the state goes.
const StateGreys kStateGreys[] = {
    {"verified",
     {kCmdMenuVerify, kCmdMenuUndone, kCmdMenuStatementFees, kCmdMenuStatementTaxes,
      kCmdMenuWriteOffCollectionFee, kCmdMenuStatementCollectFreight}},
    {"w_approve", {kCmdMenuVerify, kCmdMenuUnverify}},
    {"approved", {kCmdMenuVerify, kCmdMenuUnverify}},
    {"reject", {kCmdMenuVerify}},
    {"done", {kCmdMenuVerify, kCmdMenuUnverify, kCmdMenuDone}},
};
// Used for a state without an entry above, such as "waiting" or an empty one: 审核 stays available,
// while undoing, 已对 and these write-offs are greyed.
const std::vector<UINT> kOtherStateGreys = {kCmdMenuUnverify,
                                            kCmdMenuDone,
                                            kCmdMenuUndone,
                                            kCmdMenuStatementFees,
                                            kCmdMenuStatementTaxes,
                                            kCmdMenuWriteOffCollectionFee,
                                            kCmdMenuStatementCollectFreight};

// The fee items of a drayage statement and the fee column each closes.
struct DrayageFeeItem {
    UINT id;
    const char* fee;
};

// The same eight ids are removed for the other tables at the end of BuildStatementMenu. An item
// added here must be added there too, or it shows up in every statement menu.
const DrayageFeeItem kDrayageFees[] = {
    {kCmdMenuStatementFreight, "d_freight"},        {kCmdMenuStatementWarehouseInFee, "d_warehouse_in_fee"},
    {kCmdMenuStatementOtherFee, "d_other_fee"},     {kCmdMenuStatementForkliftFee, "d_forklift_fee"},
    {kCmdMenuStatementLoadingFee, "d_loading_fee"}, {kCmdMenuStatementUnloadingFee, "d_unloading_fee"},
    {kCmdMenuStatementParkFee, "d_park_fee"},       {kCmdMenuStatementCustomsFee, "d_customs_fee"},
};

void Grey(CMenu* popup, UINT id)
{
    popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

void Remove(CMenu* popup, std::initializer_list<UINT> ids)
{
    for (const UINT id : ids)
        popup->RemoveMenu(id, MF_BYCOMMAND);
}

// The separator that follows 取消已对, when it is still there.
void RemoveSeparatorAfterUndone(CMenu* popup)
{
    // Testing pos + 1 against the count keeps the look at the following item inside the menu, so
    // 取消已对 as the last item removes nothing.
    const UINT count = popup->GetMenuItemCount();
    for (UINT pos = 0; pos + 1 < count; ++pos) {
        if (popup->GetMenuItemID(static_cast<int>(pos)) != kCmdMenuUndone)
            continue;
        // GetMenuItemID gives 0 for a separator. An ordinary item in that place is left alone.
        if (popup->GetMenuItemID(static_cast<int>(pos) + 1) == 0)
            popup->RemoveMenu(pos + 1, MF_BYPOSITION);
        return;
    }
}

} // namespace

// Works in layers: the state picks what to grey, then the table and the user's rights grey or
// remove more. A right that is present never lifts a grey set by the state, because the rights are
// only used to take items away.
bool CRZFinanceOrderStatementSubDlg::BuildStatementMenu(CMenu& menu)
{
    const CRZTable* row = CurrentStatement();
    if (row == nullptr)
        return false;
    RegisterStatementMenu();
    if (!menu.LoadMenu(kStatementMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    const CString state = row->GetValue(m_stateField);
    const bool closed = row->GetValue("is_closed") == "1";

    // Starts from the default set and switches to the matching entry. A "reject" row, for example,
    // greys only 审核 at this step.
    const std::vector<UINT>* greys = &kOtherStateGreys;
    for (const StateGreys& entry : kStateGreys)
        if (state == entry.state)
            greys = &entry.ids;
    for (const UINT id : *greys)
        Grey(popup, id);

    // These two tables have rights of their own for 已对 and 取消已对. On a "verified" supplier
    // statement 取消已对 is already greyed by the state, and a missing done right greys 已对 as well.
    if (m_tableName == "RZ_T_SUPPLIER_STATEMENT" || m_tableName == "RZ_T_ORDER_STATEMENT") {
        const bool supplier = m_tableName == "RZ_T_SUPPLIER_STATEMENT";
        if (!HasPermission(supplier ? "t_supplier_statement_done" : "t_order_statement_done"))
            Grey(popup, kCmdMenuDone);
        if (!HasPermission(supplier ? "t_supplier_statement_undone" : "t_order_statement_undone"))
            Grey(popup, kCmdMenuUndone);
    } else if (m_tableName == "RZ_DISTRIBUTION_STATEMENT") {
        Remove(popup, {kCmdMenuStatementFees, kCmdMenuStatementTaxes, kCmdMenuWriteOffCollectionFee,
                       kCmdMenuStatementCollectFreight});
        RemoveSeparatorAfterUndone(popup);
    }

    // This is a separate chain from the one above, so that its else branch also takes the rebate
    // item away from supplier, order and distribution statements.
    if (m_tableName == "RZ_SHIPPING_ORDER_STATEMENT") {
        if (state != "done")
            Grey(popup, kCmdMenuStatementRebate);
        Remove(popup, {kCmdMenuStatementCollectFreight});
        // Either right is enough to keep the write-offs; they go only when both are missing.
        if (!HasPermission("rz_s_order_statement_verification") &&
            !HasPermission("rz_s_order_statement_verification_v1")) {
            // The rebate item is greyed rather than removed here, even when the "done" state would
            // have allowed it.
            Grey(popup, kCmdMenuStatementRebate);
            Remove(popup, {kCmdMenuStatementFees, kCmdMenuStatementTaxes, kCmdMenuWriteOffCollectionFee});
            RemoveSeparatorAfterUndone(popup);
        }
    } else {
        Remove(popup, {kCmdMenuStatementRebate});
    }

    // Drayage statements are written off fee by fee: the general write-offs go, and SetupCloseMenu
    // sets up each fee item from the row, its fee column and the row's closed flag.
    if (m_tableName == "RZ_DRAYAGE_STATEMENT") {
        Remove(popup, {kCmdMenuStatementFees, kCmdMenuStatementTaxes, kCmdMenuWriteOffCollectionFee,
                       kCmdMenuStatementCollectFreight});
        for (const DrayageFeeItem& item : kDrayageFees)
            SetupCloseMenu(m_tableName, popup, item.id, 0, 0, row, item.fee, closed);
    } else {
        Remove(popup, {kCmdMenuStatementFreight, kCmdMenuStatementLoadingFee, kCmdMenuStatementUnloadingFee,
                       kCmdMenuStatementForkliftFee, kCmdMenuStatementWarehouseInFee,
                       kCmdMenuStatementParkFee, kCmdMenuStatementCustomsFee, kCmdMenuStatementOtherFee});
    }
    return true;
}

void CRZFinanceOrderStatementSubDlg::ShowContextMenu(int x, int y)
{
    ShowStatementMenu(x, y);
}

void CRZFinanceOrderStatementSubDlg::ShowStatementMenu(int x, int y)
{
    CMenu menu;
    // Success also means that the first submenu exists, since BuildStatementMenu fails without it;
    // that is why GetSubMenu(0) is used unchecked below.
    if (!BuildStatementMenu(menu))
        return;
    // The page is the menu's owner, so the chosen command comes to it. The call returns once the
    // popup has closed, and only then may the menu be destroyed.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}
