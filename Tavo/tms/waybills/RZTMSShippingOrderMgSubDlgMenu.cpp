// The waybill management page's row menu and "批量操作" drop-down, and its button states: what
// is removed, greyed or enabled by the current row's state, the user's rights, the account and
// the distribution-centre flag.

#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/waybills/WaybillRowMenu.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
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
    CString state;    // the row's state, "invalid" when it is invalidated
    bool needPickup = false;
    bool verified = false;
    bool marked = false;
    CString receiptState;
    bool fromTransfer = false; // a positive origin order of type "transfer"
    bool customer = false;     // a customer's own login
    bool iwd = false;          // company business type "IWD" or "3PL"
};

bool Right(const char* key)
{
    return HasPermission(key);
}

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

struct MenuRule {
    UINT id;
    bool (*removed)(const MenuFacts&);
    bool (*enabled)(const MenuFacts&);
    DcRule dc;
};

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

const MenuRule kMenuRules[] = {
    {32775, Never, [](const MenuFacts& f) { return f.rec && !f.customer && Right("rz_s_order_view"); },
     DcRule::Rec},
    {33278, Never, Always, DcRule::Grey},
    {32793, Never, Always, DcRule::Grey},
    {33066, Never, Always, DcRule::Grey},
    {32778, Never,
     [](const MenuFacts& f) {
         return Right("rz_s_order_invalid") && f.state == (f.needPickup ? "waiting_pickup" : "waiting");
     },
     DcRule::Grey},
    {32791, Never,
     [](const MenuFacts& f) { return f.rec && f.state == "invalid" && Right("rz_s_order_uninvalid"); },
     DcRule::Grey},
    {32929, [](const MenuFacts&) { return !Right("rz_s_order_verify"); },
     [](const MenuFacts& f) { return f.rec && !f.verified; }, DcRule::Rec},
    {32930, [](const MenuFacts&) { return !Right("rz_s_order_unverify"); },
     [](const MenuFacts& f) { return f.rec && f.verified; }, DcRule::Grey},
    {33171, Never, Always, DcRule::Grey},
    {33182, Never, Always, DcRule::Grey},
    {33201, [](const MenuFacts&) { return !Right("rz_cash_insert"); }, HasRow, DcRule::Rec},
    {33202, [](const MenuFacts&) { return !Right("rz_cash_query"); }, HasRow, DcRule::Rec},
    {33082, [](const MenuFacts&) { return !Right("rz_hand_over_mg") || !Right("rz_hand_over_insert"); },
     Always, DcRule::Grey},
    {33083, [](const MenuFacts&) { return !Right("rz_hand_over_mg"); }, Always, DcRule::Grey},
    {33081, Always, Always, DcRule::Grey},
    {33022, Never, HasRow, DcRule::Rec},
    {33023, Never, HasRow, DcRule::Rec},
    {32780, Never, [](const MenuFacts& f) { return f.rec && !f.marked; }, DcRule::Grey},
    {32782, Never, [](const MenuFacts& f) { return f.rec && f.marked; }, DcRule::Grey},
    {33029, [](const MenuFacts&) { return !Right("rz_difference_new"); }, HasRow, DcRule::Grey},
    {32920, [](const MenuFacts&) { return !Right("rz_s_order_accept"); },
     [](const MenuFacts& f) { return f.state == "waiting_accept"; }, DcRule::Grey},
    {32921, [](const MenuFacts&) { return !Right("rz_s_order_unaccept"); },
     [](const MenuFacts& f) {
         return (f.state == "waiting" || f.state == "waiting_pickup") && f.fromTransfer;
     },
     DcRule::Grey},
    {32922, [](const MenuFacts&) { return !Right("rz_s_order_reject"); },
     [](const MenuFacts& f) { return f.state == "waiting_accept"; }, DcRule::Grey},
    {33185, [](const MenuFacts& f) { return f.customer; }, Always, DcRule::Grey},
    {32923, Never, [](const MenuFacts& f) { return f.rec && f.state == "waiting"; }, DcRule::Grey},
    {32924, nullptr,
     [](const MenuFacts& f) { return f.rec && f.state == "served" && f.receiptState == "signed"; },
     DcRule::Grey},
    {32925, Never, [](const MenuFacts& f) { return f.rec && f.state == "served"; }, DcRule::Grey},
    {33025,
     [](const MenuFacts&) {
         return !AnyRight({"rz_drayage_mg", "v1_drayage_mg"});
     },
     [](const MenuFacts& f) { return f.rec && f.state == "waiting_pickup"; }, DcRule::Grey},
    {32886,
     [](const MenuFacts& f) {
         return f.iwd || !AnyRight({"rz_drayage_mg", "v1_drayage_mg"});
     },
     [](const MenuFacts& f) { return !f.customer; }, DcRule::Grey},
    {32887,
     [](const MenuFacts& f) {
         return f.iwd || !AnyRight({"rz_drayage_mg", "v1_drayage_mg"}) ||
                !AnyRight({"rz_delivery_2", "v1_drayage_order_delivery_2"});
     },
     Always, DcRule::On},
    {33186,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {33188,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {33187,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {33189,
     [](const MenuFacts&) {
         return !AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"});
     },
     Always, DcRule::Grey},
    {32888,
     [](const MenuFacts& f) {
         return f.iwd || AnyRight({"rz_transfer_order_out", "rz_transfer_order_self"}) ||
                !Right("rz_transfer_order_mg") || !Right("rz_transfer_2");
     },
     Always, DcRule::On},
    {33080, [](const MenuFacts& f) { return !f.iwd; }, Always, DcRule::Grey},
    {33208, [](const MenuFacts& f) { return f.customer; }, Always, DcRule::Grey},
    {33120, [](const MenuFacts&) { return !Right("rz_damaged_insert"); }, HasRow, DcRule::Rec},
    {33027, [](const MenuFacts&) { return !Right("s_order_expense"); }, Always, DcRule::Grey},
    {33028, [](const MenuFacts&) { return !Right("s_order_expense"); }, Always, DcRule::Grey},
    {33019, [](const MenuFacts&) { return !Right("s_order_change"); }, Always, DcRule::Grey},
    {33021, [](const MenuFacts&) { return !Right("s_order_change"); }, Always, DcRule::Grey},
    {33020, [](const MenuFacts&) { return !Right("s_order_change"); }, Always, DcRule::Grey},
    {33084, Never, Always, DcRule::Grey},
    {33181, nullptr, Always, DcRule::Grey},
};

// The removal rules that hold on normal pages only.
bool RemovedOnNormalPage(UINT id)
{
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

void RegisterMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        // The row menu is the one the offline list shows too.
        RegisterWaybillRowMenu();

        MenuResourceItem batch;
        batch.flags = MF_POPUP;
        batch.text = "batch_print";
        batch.items = {Entry(33238, "订单分配"),
                       Entry(33239, "取消分配"),
                       separator,
                       Entry(33190, "打印运单"),
                       Entry(33192, "打印标签"),
                       Entry(33191, "打印信封"),
                       Entry(33193, "打印回单"),
                       separator,
                       Entry(33197, "输出电子运单(jpg)"),
                       Entry(33276, "输出电子运单(pdf)[运单打印机要设置为 to PDF]"),
                       Entry(33198, "设置电子运单存储目录"),
                       separator,
                       Entry(33212, "批量修改发货单位"),
                       Entry(33194, "批量修改"),
                       separator,
                       Entry(33203, "锁单"),
                       Entry(33204, "取消锁单"),
                       separator,
                       Entry(33199, "导入模板管理"),
                       Entry(33200, "EXCEL导入"),
                       Entry(33207, "EXCEL导入（覆盖相同单号）"),
                       separator,
                       Entry(32892, "EXCEL导出"),
                       Entry(33093, "EXCEL导出明细"),
                       Entry(33170, "导出模板管理"),
                       separator,
                       Entry(33210, "打印空白单据")};
        RegisterMenuResource(CRZTMSShippingOrderMgSubDlg::kBatchMenu, {std::move(batch)});
    });
}

void SetEnabled(CMenu* menu, UINT id, bool enabled)
{
    menu->EnableMenuItem(id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// The state as the menu and the buttons read it: "invalid" for an invalidated row.
CString ShownState(const CRZTable& row, const CString& stateField)
{
    if (row.GetValue("is_invalid") == "1")
        return "invalid";
    return stateField.IsEmpty() ? CString("waiting") : row.GetValue(stateField);
}

bool IsFromTransfer(const CRZTable& row)
{
    return IsPositiveIntString(row.GetValue("origin_order_id").str()) &&
           row.GetValue("origin_order_type") == "transfer";
}

} // namespace

bool CRZTMSShippingOrderMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterMenus();
    if (!menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    MenuFacts facts;
    if (const CRZTable* row = CurrentWaybill()) {
        facts.rec = true;
        facts.state = ShownState(*row, m_stateField);
        facts.needPickup = row->GetValue("need_pickup") == "1";
        facts.verified = row->GetValue("is_verified") == "1";
        facts.marked = std::atoi(row->GetValue("is_marked").str().c_str()) > 0;
        facts.receiptState = row->GetValue("receipt_state");
        facts.fromTransfer = IsFromTransfer(*row);
    }
    facts.customer = DialogEnvironment().GetUserType() == "custom";
    const CString business = waybill_session::CompanyBusinessType();
    facts.iwd = business == "IWD" || business == "3PL";
    const bool dc = m_dcMode != 0;

    if (dc) {
        for (const MenuRule& rule : kMenuRules)
            SetEnabled(popup, rule.id, false);
    }
    for (const MenuRule& rule : kMenuRules) {
        const bool removed =
            (rule.removed != nullptr && rule.removed(facts)) || (!dc && RemovedOnNormalPage(rule.id));
        if (removed) {
            popup->RemoveMenu(rule.id, MF_BYCOMMAND);
            continue;
        }
        if (!dc)
            SetEnabled(popup, rule.id, rule.enabled(facts));
        else if (rule.dc != DcRule::Grey)
            SetEnabled(popup, rule.id, rule.dc == DcRule::On || facts.rec);
    }
    return true;
}

void CRZTMSShippingOrderMgSubDlg::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!BuildContextMenu(menu))
        return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}

bool CRZTMSShippingOrderMgSubDlg::BuildBatchMenu(CMenu& menu)
{
    RegisterMenus();
    if (!menu.LoadMenu(kBatchMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    SetEnabled(popup, 33194, Right("rz_s_order_update"));
    SetEnabled(popup, 33203, Right("rz_s_order_lock") && CountSelectedWithValue("is_locked", "0") > 0);
    SetEnabled(popup, 33204, Right("rz_s_order_unlock") && CountSelectedWithValue("is_locked", "1") > 0);
    if (!Right("rz_s_order_consignor_name_update"))
        popup->RemoveMenu(kCmdMenuChangeConsignor, MF_BYCOMMAND);
    return true;
}

void CRZTMSShippingOrderMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    if (grid->GetCheckedCount() > 0) {
        // Any row the grid shows counts, ticked or not, as the page has always counted.
        enable(1450, AnyShown(m_invalidatableRows, &IsInvalidatableRecord));
        enable(1903, AnyShown(m_invalidRows, &IsInvalidRecord));
    } else if (const CRZTable* row = CurrentWaybill()) {
        const CString state = ShownState(*row, m_stateField);
        const bool needPickup = row->GetValue("need_pickup") == "1";
        const bool verified = row->GetValue("is_verified") == "1";
        enable(1450, state == (needPickup ? "waiting_pickup" : "waiting"));
        enable(1903, state == "invalid");
        for (const int id : {1909, 1813, 1815})
            enable(id, state == "waiting");
        enable(1548, state != "invalid" && !verified);
        enable(1544, state != "invalid" && verified);
        if (m_tableName == "RZ_SHIPPING_ORDER") {
            enable(1617, state == "waiting_accept");
            enable(1384, state == "waiting_accept");
            enable(1618, (state == "waiting" || state == "waiting_pickup") && IsFromTransfer(*row));
        }
    } else {
        for (const int id : {1450, 1903, 1909, 1813, 1815, 1548, 1544, 1617, 1618, 1384})
            enable(id, false);
    }
    enable(1989, true);
    enable(1603, true);
}
