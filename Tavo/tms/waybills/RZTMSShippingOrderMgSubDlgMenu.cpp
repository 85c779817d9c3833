// The waybill management page's row menu and "批量操作" drop-down, and its button states: what
// is removed, greyed or enabled by the current row's state, the user's rights, the account and
// the distribution-centre flag.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"
#include "Tavo/tms/waybills/WaybillRowMenu.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "platform/windows/Menu.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace
{

// What the menu rules read of the row, the session and the page.
struct MenuFacts {
    bool rec = false; // the grid has a current row
    // Stays empty without a current row. Rules that compare it with a state name are therefore
    // false then, and need no separate test of rec.
    CString state;    // the row's state, "invalid" when it is invalidated
    bool needPickup = false;
    bool verified = false;
    bool marked = false;
    // Matters to one rule: cancelling a customer pick-up needs the state "served" together with a
    // receipt that is "signed".
    CString receiptState;
    bool fromTransfer = false; // a positive origin order of type "transfer"
    bool customer = false;     // a customer's own login
    bool iwd = false;          // company business type "IWD" or "3PL"
};

bool Right(const char* key)
{
    return HasPermission(key);
}

// True as soon as one key is held, false for an empty list. The rules mostly use it negated, so an
// entry disappears only when the user lacks all the listed rights.
bool AnyRight(std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (HasPermission(key))
            return true;
    return false;
}

// How an entry fares on a distribution-centre page: greyed, enabled with a current row, or
// enabled.
enum class DcRule { Grey, Rec, On };

// The removal test comes first and may be null. After it, a normal page consults enabled and a
// distribution-centre page consults dc, never both. The enabled pointer is called without a null
// test, so each rule must supply one.
struct MenuRule {
    UINT id;
    bool (*removed)(const MenuFacts&);
    bool (*enabled)(const MenuFacts&);
    DcRule dc;
};

// Never and Always fill either column. In the removed column Never keeps the entry and Always
// drops it for everyone; in the enabled column Always means the entry is not greyed on normal
// pages.
bool Never(const MenuFacts&)
{
    return false;
}
bool Always(const MenuFacts&)
{
    return true;
}
bool HasRow(const MenuFacts& f)
{
    return f.rec;
}

// The table drives both the look of the menu and the check before a command runs, so a change to a
// rule affects both at once. Each id should appear once, because RuleOf stops at the first match.
// A null in the removed column marks an entry whose removal depends on a right on normal pages
// only; that test is in RemovedOnNormalPage and has to be extended along with the table.
const MenuRule kMenuRules[] = {
    {kCmdMenuView, Never, [](const MenuFacts& f) { return f.rec && !f.customer && Right("rz_s_order_view"); },
     DcRule::Rec},
    {kCmdMenuDistributionInfo, Never, Always, DcRule::Grey},
    {kCmdMenuTrack, Never, Always, DcRule::Grey},
    {kCmdMenuTrackingPage, Never, Always, DcRule::Grey},
    {kCmdMenuInvalidate, Never,
     [](const MenuFacts& f) {
         // The state that allows invalidation depends on whether the waybill needs pick-up: with
         // need_pickup "1" a row in "waiting_pickup" qualifies and one in "waiting" does not;
         // without it the reverse holds. UpdateButtons applies the same choice to the toolbar
         // button.
         return Right("rz_s_order_invalid") && f.state == (f.needPickup ? "waiting_pickup" : "waiting");
     },
     DcRule::Grey},
    {kCmdMenuRestoreRecord, Never,
     [](const MenuFacts& f) { return f.rec && f.state == "invalid" && Right("rz_s_order_uninvalid"); },
     DcRule::Grey},
    {kCmdMenuVerify, [](const MenuFacts&) { return !Right("rz_s_order_verify"); },
     [](const MenuFacts& f) { return f.rec && !f.verified; }, DcRule::Rec},
    {kCmdMenuUnverify, [](const MenuFacts&) { return !Right("rz_s_order_unverify"); },
     [](const MenuFacts& f) { return f.rec && f.verified; }, DcRule::Grey},
    {kCmdMenuUploadPhotos, Never, Always, DcRule::Grey},
    {kCmdMenuUploadRowPhotos, Never, Always, DcRule::Grey},
    {kCmdMenuCashReceipt, [](const MenuFacts&) { return !Right("rz_cash_insert"); }, HasRow, DcRule::Rec},
    {kCmdMenuCashReceipts, [](const MenuFacts&) { return !Right("rz_cash_query"); }, HasRow, DcRule::Rec},
    {kCmdMenuHandOver,
     [](const MenuFacts&) { return !Right("rz_hand_over_mg") || !Right("rz_hand_over_insert"); }, Always,
     DcRule::Grey},
    {kCmdMenuHandOverRecords, [](const MenuFacts&) { return !Right("rz_hand_over_mg"); }, Always,
     DcRule::Grey},
    // 一键中转 is never offered, so never run.
    {kCmdMenuFastTransfer, Always, Always, DcRule::Grey},
    {kCmdMenuAddNote, Never, HasRow, DcRule::Rec},
    {kCmdMenuViewNotes, Never, HasRow, DcRule::Rec},
    {kCmdMenuSetMark, Never, [](const MenuFacts& f) { return f.rec && !f.marked; }, DcRule::Grey},
    {kCmdMenuClearMark, Never, [](const MenuFacts& f) { return f.rec && f.marked; }, DcRule::Grey},
    {kCmdMenuDifference, [](const MenuFacts&) { return !Right("rz_difference_new"); }, HasRow, DcRule::Grey},
    {kCmdMenuAccept, [](const MenuFacts&) { return !Right("rz_s_order_accept"); },
     [](const MenuFacts& f) { return f.state == "waiting_accept"; }, DcRule::Grey},
    {kCmdMenuUnaccept, [](const MenuFacts&) { return !Right("rz_s_order_unaccept"); },
     [](const MenuFacts& f) {
         // Acceptance can be undone only for a waybill that came from a transfer; one in "waiting"
         // with any other origin keeps the entry grey.
         return (f.state == "waiting" || f.state == "waiting_pickup") && f.fromTransfer;
     },
     DcRule::Grey},
    {kCmdMenuReject, [](const MenuFacts&) { return !Right("rz_s_order_reject"); },
     [](const MenuFacts& f) { return f.state == "waiting_accept"; }, DcRule::Grey},
    {kCmdMenuCollectBooking, [](const MenuFacts& f) { return f.customer; }, Always, DcRule::Grey},
    {kCmdMenuCustomerPickUp, Never, [](const MenuFacts& f) { return f.rec && f.state == "waiting"; },
     DcRule::Grey},
    {kCmdMenuCancelCustomerPickUp, nullptr,
     [](const MenuFacts& f) { return f.rec && f.state == "served" && f.receiptState == "signed"; },
     DcRule::Grey},
    {kCmdMenuPickUpInfo, Never, [](const MenuFacts& f) { return f.rec && f.state == "served"; },
     DcRule::Grey},
    {kCmdMenuPickUp,
     [](const MenuFacts&) {
         return !AnyRight({"rz_drayage_mg", "v1_drayage_mg"});
     },
     [](const MenuFacts& f) { return f.rec && f.state == "waiting_pickup"; }, DcRule::Grey},
    {kCmdMenuSecondPickUp,
     [](const MenuFacts& f) {
         // For the business types "IWD" and "3PL" the entry is gone whatever rights the user has.
         return f.iwd || !AnyRight({"rz_drayage_mg", "v1_drayage_mg"});
     },
     [](const MenuFacts& f) { return !f.customer; }, DcRule::Grey},
    {kCmdMenuSecondDelivery,
     [](const MenuFacts& f) {
         // One right from each pair is needed, and they may be mixed: rz_drayage_mg with
         // v1_drayage_order_delivery_2 keeps the entry, while both keys of the first pair alone do
         // not.
         return f.iwd || !AnyRight({"rz_drayage_mg", "v1_drayage_mg"}) ||
                !AnyRight({"rz_delivery_2", "v1_drayage_order_delivery_2"});
     },
     Always, DcRule::On},
    {kCmdMenuSecondOutsource,
     [](const MenuFacts&) {
         // This entry and the three after it share one condition, so they appear and vanish
         // together.
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {kCmdMenuBatchOutsource,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {kCmdMenuSecondSelfOperate,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {kCmdMenuBatchSelfOperate,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {kCmdMenuSecondTransfer,
     [](const MenuFacts& f) {
         // AnyRight is not negated here: a user with either outsourcing right gets the four
         // entries above instead of this one. It remains for users with neither of those rights
         // who hold both rz_transfer_order_mg and rz_transfer_2, outside the "IWD" and "3PL"
         // business types.
         return f.iwd || AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"}) ||
                !Right("rz_transfer_order_mg") || !Right("rz_transfer_2");
     },
     Always, DcRule::On},
    {kCmdMenuDispatchBill, [](const MenuFacts& f) { return !f.iwd; }, Always, DcRule::Grey},
    {kCmdMenuSetCarrier, [](const MenuFacts& f) { return f.customer; }, Always, DcRule::Grey},
    {kCmdMenuRegisterDamage, [](const MenuFacts&) { return !Right("rz_damaged_insert"); }, HasRow,
     DcRule::Rec},
    {kCmdMenuWaybillExpense, [](const MenuFacts&) { return !Right("s_order_expense"); }, Always,
     DcRule::Grey},
    {kCmdMenuOtherCosts, [](const MenuFacts&) { return !Right("s_order_expense"); }, Always, DcRule::Grey},
    {kCmdMenuAddIncrease, [](const MenuFacts&) { return !Right("s_order_change"); }, Always, DcRule::Grey},
    {kCmdMenuAddDecrease, [](const MenuFacts&) { return !Right("s_order_change"); }, Always, DcRule::Grey},
    {kCmdMenuFeeChanges, [](const MenuFacts&) { return !Right("s_order_change"); }, Always, DcRule::Grey},
    {kCmdMenuEditRemarks, Never, Always, DcRule::Grey},
    {kCmdMenuClearApiError, nullptr, Always, DcRule::Grey},
};

// The removal rules that hold on normal pages only.
bool RemovedOnNormalPage(UINT id)
{
    // Both ids have a null removal rule in the table. On a distribution-centre page this function
    // is not asked, so there the two entries stay in the menu and are greyed by their DcRule.
    if (id == kCmdMenuCancelCustomerPickUp)
        return !Right("rz_customer_untake");
    if (id == kCmdMenuClearApiError)
        return !Right("s_order_if_error_clear");
    return false;
}

MenuResourceItem Entry(UINT id, const char* text)
{
    return {MF_STRING, id, text, {}};
}

// Both menu builders call this before they load a popup, since the popup is looked up by its
// registered name. call_once makes repeated calls cheap and keeps the menus from being registered
// twice, however many pages are opened.
void RegisterMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        // The row menu is the one the offline list shows too.
        RegisterWaybillRowMenu();

        // The registered menu is a single popup item, and the visible entries are its children.
        // BuildBatchMenu works on that popup and adjusts just the entries that depend on rights or
        // selection; the rest appear as listed here.
        MenuResourceItem batch;
        batch.flags = MF_POPUP;
        batch.text = "batch_print";
        batch.items = {Entry(kCmdMenuAssignFleet, "订单分配"),
                       Entry(kCmdMenuUnassignFleet, "取消分配"),
                       separator,
                       Entry(kCmdMenuPrintWaybills, "打印运单"),
                       Entry(kCmdMenuPrintLabels, "打印标签"),
                       Entry(kCmdMenuPrintEnvelopes, "打印信封"),
                       Entry(kCmdMenuPrintReceipts, "打印回单"),
                       separator,
                       Entry(kCmdMenuWaybillPictures, "输出电子运单(jpg)"),
                       Entry(kCmdMenuWaybillPdfs, "输出电子运单(pdf)[运单打印机要设置为 to PDF]"),
                       Entry(kCmdMenuEWaybillFolder, "设置电子运单存储目录"),
                       separator,
                       Entry(kCmdMenuChangeConsignor, "批量修改发货单位"),
                       Entry(kCmdMenuUpdateFromWorkbook, "批量修改"),
                       separator,
                       Entry(kCmdMenuLock, "锁单"),
                       Entry(kCmdMenuUnlock, "取消锁单"),
                       separator,
                       Entry(kCmdMenuImportTemplates, "导入模板管理"),
                       Entry(kCmdMenuImportWorkbook, "EXCEL导入"),
                       Entry(kCmdMenuImportUpdate, "EXCEL导入（覆盖相同单号）"),
                       separator,
                       Entry(kCmdMenuServerExport, "EXCEL导出"),
                       Entry(kCmdMenuServerExportDetail, "EXCEL导出明细"),
                       Entry(kCmdMenuExportTemplates, "导出模板管理"),
                       separator,
                       Entry(kCmdMenuPrintBlank, "打印空白单据")};
        RegisterMenuResource(CRZTMSShippingOrderMgSubDlg::kBatchMenu, {std::move(batch)});
    });
}

void SetEnabled(CMenu* menu, UINT id, bool enabled)
{
    // The entry is found by command id, not by position, so removing other entries does not shift
    // the target. For an id the menu does not contain, Windows changes nothing.
    menu->EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// The state as the menu and the buttons read it: "invalid" for an invalidated row.
CString ShownState(const CRZTable& row, const CString& stateField)
{
    // Invalidation overrides the stored state: a row with is_invalid "1" and state "waiting" is
    // read as "invalid", so none of the commands meant for waiting waybills is offered for it.
    if (row.GetValue("is_invalid") == "1")
        return "invalid";
    // A page that names no state field treats each valid row as "waiting".
    return stateField.IsEmpty() ? CString("waiting") : row.GetValue(stateField);
}

bool IsFromTransfer(const CRZTable& row)
{
    // Both parts must hold, because an origin id alone may point to an order of another type.
    return IsPositiveIntString(row.GetValue("origin_order_id").str()) &&
           row.GetValue("origin_order_type") == "transfer";
}

// How an entry shows for the row, the user and the page; a command is run only as it shows on.
enum class EntryState { Gone, Grey, On };

// Decides in a fixed order: removal first, then the rule for the kind of page. BuildContextMenu
// and RowMenuRefuses both go through it, which keeps what is shown and what may run in agreement.
EntryState StateOf(const MenuRule& rule, const MenuFacts& facts, bool dc)
{
    if ((rule.removed != nullptr && rule.removed(facts)) || (!dc && RemovedOnNormalPage(rule.id)))
        return EntryState::Gone;
    if (!dc)
        return rule.enabled(facts) ? EntryState::On : EntryState::Grey;
    // A distribution-centre page greys every entry but those its own rule enables.
    const bool on = rule.dc == DcRule::On || (rule.dc == DcRule::Rec && facts.rec);
    // On such a page with a current row, adding a note (Rec) is on and setting a mark (Grey) is
    // not; without a row the note entry goes grey too, while second delivery (On) stays enabled if
    // it was not removed. The rule's enabled function has no say here.
    return on ? EntryState::On : EntryState::Grey;
}

// Null means the id has no row-menu rule, which callers must handle. The cast avoids comparing the
// unsigned menu id with a signed command id.
const MenuRule* RuleOf(int id)
{
    for (const MenuRule& rule : kMenuRules)
        if (static_cast<int>(rule.id) == id)
            return &rule;
    return nullptr;
}

// What the rules read of the current row (none: null) and the session.
MenuFacts FactsOf(const CRZTable* row, const CString& stateField)
{
    // Without a row the row-related members keep their defaults, false or empty, but the login
    // type and business type are still filled in, as several removal rules depend on those alone.
    MenuFacts facts;
    if (row != nullptr) {
        facts.rec = true;
        facts.state = ShownState(*row, stateField);
        facts.needPickup = row->GetValue("need_pickup") == "1";
        facts.verified = row->GetValue("is_verified") == "1";
        facts.marked = std::atoi(row->GetValue("is_marked").str().c_str()) > 0;
        facts.receiptState = row->GetValue("receipt_state");
        facts.fromTransfer = IsFromTransfer(*row);
    }
    facts.customer = DialogEnvironment().GetUserType() == "custom";
    const CString business = waybill_session::CompanyBusinessType();
    facts.iwd = business == "IWD" || business == "3PL";
    return facts;
}

} // namespace

// The facts are gathered once and applied to each rule, so all entries are judged on the same row
// and session. A false return means no popup could be loaded and there is nothing to show.
bool CRZTMSShippingOrderMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterMenus();
    CMenu* popup = LoadedPopup(menu, kRowMenu);
    if (popup == nullptr)
        return false;
    const MenuFacts facts = FactsOf(CurrentWaybill(), m_stateField);
    for (const MenuRule& rule : kMenuRules) {
        const EntryState state = StateOf(rule, facts, m_dcMode != 0);
        if (state == EntryState::Gone)
            popup->RemoveMenu(rule.id, MF_BYCOMMAND);
        else
            SetEnabled(popup, rule.id, state == EntryState::On);
    }
    return true;
}

bool CRZTMSShippingOrderMgSubDlg::RowMenuRefuses(int id) const
{
    // The state is worked out afresh from the row that is current now, which may differ from the
    // one the menu was opened on. Grey and removed entries are both refused. An id without a rule,
    // such as the toolbar's kCmdAccept, is not refused here.
    const MenuRule* rule = RuleOf(id);
    return rule != nullptr &&
           StateOf(*rule, FactsOf(CurrentWaybill(), m_stateField), m_dcMode != 0) != EntryState::On;
}

void CRZTMSShippingOrderMgSubDlg::ShowContextMenu(int x, int y)
{
    TrackBuiltMenu(this, {x, y}, [this](CMenu& menu) { return BuildContextMenu(menu); });
}

bool CRZTMSShippingOrderMgSubDlg::BuildBatchMenu(CMenu& menu)
{
    RegisterMenus();
    CMenu* popup = LoadedPopup(menu, kBatchMenu);
    if (popup == nullptr)
        return false;
    SetEnabled(popup, kCmdMenuUpdateFromWorkbook, Right("rz_s_order_update"));
    // The right is tested first, so the selection is not counted for users who lack it. One
    // matching row is enough: with three selected rows of which one is locked, both the lock and
    // the unlock entry are enabled, given the rights.
    SetEnabled(popup, kCmdMenuLock, Right("rz_s_order_lock") && CountSelectedWithValue("is_locked", "0") > 0);
    SetEnabled(popup, kCmdMenuUnlock,
               Right("rz_s_order_unlock") && CountSelectedWithValue("is_locked", "1") > 0);
    // Without the right this entry is taken out altogether, whereas the three above are greyed.
    if (!Right("rz_s_order_consignor_name_update"))
        popup->RemoveMenu(kCmdMenuChangeConsignor, MF_BYCOMMAND);
    return true;
}

// Ticked rows take precedence over the current row, and with neither the row-dependent buttons go
// off. Without a grid the buttons are left untouched.
void CRZTMSShippingOrderMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    // This branch sets just the invalidate and delete buttons; the transfer, verification and
    // acceptance buttons keep the state they last had.
    if (grid->GetCheckedCount() > 0) {
        // Any row the grid shows counts, ticked or not, as the page has always counted.
        enable(kCmdInvalidate, AnyShown(m_invalidatableRows, &IsInvalidatableRecord));
        enable(kCmdDelete, AnyShown(m_invalidRows, &IsInvalidRecord));
    } else if (const CRZTable* row = CurrentWaybill()) {
        // Uses the same reading of the state as the menu, so an invalidated row enables deletion
        // and turns off the buttons that need a waiting waybill.
        const CString state = ShownState(*row, m_stateField);
        const bool needPickup = row->GetValue("need_pickup") == "1";
        const bool verified = row->GetValue("is_verified") == "1";
        enable(kCmdInvalidate, state == (needPickup ? "waiting_pickup" : "waiting"));
        enable(kCmdDelete, state == "invalid");
        for (const int id : {kCmdTransfer, kCmdOutsource, kCmdSelfOperate})
            enable(id, state == "waiting");
        // A valid row enables exactly one of verify and unverify, and an invalidated row neither.
        enable(kCmdVerify, state != "invalid" && !verified);
        enable(kCmdUnverify, state != "invalid" && verified);
        // For pages on another table the three acceptance buttons are not touched in this branch.
        if (m_tableName == "RZ_SHIPPING_ORDER") {
            enable(kCmdAccept, state == "waiting_accept");
            enable(kCmdReject, state == "waiting_accept");
            enable(kCmdUnaccept, (state == "waiting" || state == "waiting_pickup") && IsFromTransfer(*row));
        }
    } else {
        for (const int id : {kCmdInvalidate, kCmdDelete, kCmdTransfer, kCmdOutsource, kCmdSelfOperate,
                             kCmdVerify, kCmdUnverify, kCmdAccept, kCmdUnaccept, kCmdReject})
            enable(id, false);
    }
    // Set after all three branches, so pick-up and delivery stay enabled whatever is ticked or
    // current.
    enable(kCmdPickUp, true);
    enable(kCmdDeliver, true);
}
