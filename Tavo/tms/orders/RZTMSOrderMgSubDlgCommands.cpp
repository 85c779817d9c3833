// 订单管理's acting rows and their census, the enabling of its buttons, the owner-drawn row menu
// "ORDER", the state actions, 审核, 作废 of rejected orders, 转运单 and the editors it opens.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/orders/RZTMSOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/orders/OrderTranslation.h"
#include "Tavo/tms/torders/WarehouseOrderOpening.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <string>

namespace
{

void RegisterOrderMenu()
{
    RegisterPopupMenuRows(CRZTMSOrderMgSubDlg::kOrderMenu, "ORDER",
                          {{kCmdMenuView, "查看"},
                           kPopupMenuSeparator,
                           {kCmdMenuAccept, "受理"},
                           {kCmdMenuUnaccept, "取消受理"},
                           {kCmdMenuReject, "拒绝"},
                           {kCmdMenuDone, "完成"},
                           {kCmdMenuUndone, "取消完成"},
                           {kCmdMenuVerify, "审核"},
                           {kCmdMenuUnverify, "取消审核"},
                           kPopupMenuSeparator,
                           {kCmdMenuConvertOrders, "转运单"},
                           kPopupMenuSeparator,
                           {kCmdMenuStockIn, "入库"},
                           {kCmdMenuStockOut, "出库"},
                           kPopupMenuSeparator,
                           {kCmdMenuAddIncome, "添加收入"},
                           {kCmdMenuAddExpense, "添加支出"},
                           kPopupMenuSeparator,
                           {kCmdMenuInvalidate, "作废"},
                           {kCmdMenuDeleteOrder, "删除"}});
}

bool StateIn(const CRZTable& row, const CString& states)
{
    const std::string state = row.GetValue("order_state").str();
    const std::string list = "|" + states.str() + "|";
    return !state.empty() && list.find("|" + state + "|") != std::string::npos;
}

bool AcceptedOrDoing(const CRZTable& row)
{
    return StateIn(row, "accepted|doing");
}

struct OrderStateAction {
    UINT id;
    const char* path;
    const char* states;
};

const OrderStateAction kOrderStateActions[] = {
    {kCmdMenuAccept, "/api/acceptRZOrder", "waiting_accept"},
    {kCmdMenuUnaccept, "/api/unacceptRZOrder", "accepted"},
    {kCmdMenuReject, "/api/rejectRZOrder", "waiting_accept"},
    {kCmdMenuDone, "/api/doneRZOrder", "doing|accepted"},
    {kCmdMenuUndone, "/api/undoneRZOrder", "done"},
};

} // namespace

std::vector<CRZTable*> CRZTMSOrderMgSubDlg::ActingRows() const
{
    std::vector<CRZTable*> rows;
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return rows;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0) != 0)
            if (CRZTable* row = grid->GetItemData(rowId))
                rows.push_back(row);
    }
    if (rows.empty())
        if (CRZTable* current = CurrentOrder())
            rows.push_back(current);
    return rows;
}

OrderCensus CRZTMSOrderMgSubDlg::TakeCensus() const
{
    OrderCensus census;
    for (const CRZTable* row : ActingRows()) {
        const CString state = row->GetValue("order_state");
        census.waitingAccept += state == "waiting_accept";
        census.accepted += state == "accepted";
        census.doing += state == "doing";
        census.done += state == "done";
        census.rejected += state == "rejected";
        const bool verified = row->GetValue("is_verified") == "1";
        census.verified += verified;
        census.unverified += !verified;
        census.verifiable += !verified && (state == "accepted" || state == "doing" || state == "done");
        census.invalid += row->GetValue("is_invalid") == "1";
    }
    return census;
}

bool CRZTMSOrderMgSubDlg::CheckStockIn() const
{
    const CRZTable* row = CurrentOrder();
    return row != nullptr && row->GetValue("order_type") == "purchase" && AcceptedOrDoing(*row);
}

bool CRZTMSOrderMgSubDlg::CheckStockOut() const
{
    const CRZTable* row = CurrentOrder();
    return row != nullptr && row->GetValue("order_type") == "sales" && AcceptedOrDoing(*row) &&
           !row->GetValue("customer_name").IsEmpty();
}

void CRZTMSOrderMgSubDlg::CreateWarehouseOrder(bool stockIn)
{
    // As the T orders do: a purchase order the warehouse receives, a sales order it ships, each as
    // a new order of the warehouse editors for the order's customer and under its number.
    if (!(stockIn ? CheckStockIn() : CheckStockOut()))
        return;
    // What a shipment takes from the order: where it goes and to whom; the origin also under the
    // name the stock-out form reads.
    static constexpr const char* kShipmentFields[] = {
        "origin_station",    "departure_station", "dest_station",    "consignee_name", "consignee_address",
        "consignee_contact", "consignee_phone",   "s_business_type", "ship_name"};
    CRZTable order;
    order.CopyFrom(*CurrentOrder());
    if (!stockIn) {
        CString origin = order.GetValue("origin_station");
        if (origin.IsEmpty())
            origin = order.GetValue("departure_station");
        order.SetValue("origin_station", origin);
        order.SetValue("departure_station", origin);
    }
    WarehouseOrderSource source;
    source.stockIn = stockIn;
    source.order = &order;
    source.numberField = "number";
    if (!stockIn)
        source.copied = kShipmentFields;
    OpenWarehouseOrderFrom(*this, source);
}

void CRZTMSOrderMgSubDlg::UpdateButtons()
{
    if (GetMainListControl() == nullptr)
        return;
    const OrderCensus census = TakeCensus();
    const CRZTable* current = CurrentOrder();
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    enable(kCmdNew, true);
    enable(kCmdOrderActions, true);
    enable(kCmdInvalidate, census.rejected > census.invalid);
    enable(kCmdDelete, census.invalid > 0);
    enable(kCmdVerify, census.unverified > 0);
    enable(kCmdUnverify, census.verified > 0);
    enable(kCmdStockIn,
           current != nullptr && current->GetValue("order_type") == "purchase" && AcceptedOrDoing(*current));
    enable(kCmdStockOut,
           current != nullptr && current->GetValue("order_type") == "sales" && AcceptedOrDoing(*current));
    enable(kCmdAddIncome, current != nullptr);
    enable(kCmdAdd, current != nullptr);
}

bool CRZTMSOrderMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterOrderMenu();
    CMenu* popup = LoadedPopup(menu, kOrderMenu);
    if (popup == nullptr)
        return false;
    const OrderCensus c = TakeCensus();
    const CRZTable* current = CurrentOrder();
    const bool feeRow = current != nullptr && current->GetValue("is_verified") == "0" &&
                        StateIn(*current, "accepted|doing|done");
    const struct {
        UINT id;
        const char* right;
        bool enabled;
    } entries[] = {
        {kCmdMenuView, nullptr, true},
        {kCmdMenuAccept, "rz_order_accept", c.waitingAccept > 0},
        {kCmdMenuUnaccept, "rz_order_unaccept", c.accepted > 0},
        {kCmdMenuReject, "rz_order_reject", c.waitingAccept > 0},
        {kCmdMenuDone, "rz_order_done", c.doing > 0 || c.accepted > 0},
        {kCmdMenuUndone, "rz_order_undone", c.done > 0},
        {kCmdMenuVerify, "rz_order_verify", c.verifiable > 0},
        {kCmdMenuUnverify, "rz_order_unverify", c.verified > 0},
        {kCmdMenuConvertOrders, "rz_order_translate", c.accepted > 0},
        {kCmdMenuStockIn, "rz_order_inwarehouse", CheckStockIn()},
        {kCmdMenuStockOut, "rz_order_outwarehouse",
         current != nullptr && current->GetValue("order_type") == "sales" && AcceptedOrDoing(*current)},
        {kCmdMenuAddIncome, nullptr, feeRow},
        {kCmdMenuAddExpense, "rz_order_expense_new", feeRow},
        {kCmdMenuInvalidate, "rz_order_invalid", c.rejected > c.invalid},
        {kCmdMenuDeleteOrder, "rz_order_delete", c.invalid > 0},
    };
    for (const auto& entry : entries) {
        const bool on = entry.enabled && (entry.right == nullptr || HasPermission(entry.right));
        popup->EnableMenuItem(entry.id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    }
    return true;
}

void CRZTMSOrderMgSubDlg::ShowContextMenu(int x, int y)
{
    if (GetMainListControl() != nullptr)
        TrackBuiltMenu(this, {x, y}, [this](CMenu& menu) { return BuildContextMenu(menu); });
}

void CRZTMSOrderMgSubDlg::PostOrdersInStates(const char* path, const CString& states)
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (const CRZTable* row : ActingRows()) {
        if (row->GetValue("is_invalid") == "1" || !IsPositiveIntString(row->GetValue("id").str()) ||
            !StateIn(*row, states))
            continue;
        AddOrderItem(*items, *row);
    }
    if (!items->children.empty())
        (void)PostSave(path, kMainList, &request, 0);
}

void CRZTMSOrderMgSubDlg::VerifyOrders()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (const CRZTable* row : ActingRows()) {
        if (row->GetValue("is_invalid") == "1" || row->GetValue("is_verified") == "1" ||
            !IsPositiveIntString(row->GetValue("id").str()) || !StateIn(*row, "accepted|doing|done"))
            continue;
        AddOrderItem(*items, *row);
    }
    if (!items->children.empty())
        (void)PostSave(m_apiPaths[kPathVerify], kMainList, &request, 0);
}

void CRZTMSOrderMgSubDlg::InvalidateRejected()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (const CRZTable* row : ActingRows()) {
        if (row->GetValue("is_invalid") == "1" || !IsPositiveIntString(row->GetValue("id").str()) ||
            row->GetValue("order_state") != "rejected")
            continue;
        AddOrderItem(*items, *row);
    }
    if (items->children.empty())
        return;
    char question[96];
    std::snprintf(question, sizeof question, "您确认要【作废】所选的%d条记录吗？",
                  static_cast<int>(items->children.size()));
    if (AskYesNo(question) == 1)
        (void)PostSave(m_apiPaths[kPathInvalidate], kMainList, &request, 0);
}

void CRZTMSOrderMgSubDlg::TranslateOrders()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    bool checked = false;
    for (int pos = 0; pos < grid->GetItemCount() && !checked; ++pos)
        checked = grid->GetCheck(grid->GetRowId(pos), 0) != 0;
    if (!checked) {
        if (const CRZTable* current = CurrentOrder())
            OpenWaybillFromOrder(this, *current);
        return;
    }
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (const CRZTable* row : ActingRows())
        if (CanTranslateOrder(*row))
            AddOrderItem(*items, *row);
    if (!items->children.empty())
        (void)PostSave("/api/translateRZOrder", kMainList, &request, 0);
}

void CRZTMSOrderMgSubDlg::OpenFittedEditor(const char* className, int width, int height, DialogOpenArgs& args)
{
    args.owner = this;
    const CSize size = FitSizeToScreen(width, height);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(className, args);
}

void CRZTMSOrderMgSubDlg::OpenIncomeEditor()
{
    const CRZTable* current = CurrentOrder();
    if (current == nullptr)
        return;
    DialogOpenArgs args;
    args.SetField("id", current->GetValue("id"));
    args.SetField("department_id", current->GetValue("department_id"));
    OpenFittedEditor("CRZTMSOrderIncomeDlg", 800, 600, args);
}

void CRZTMSOrderMgSubDlg::OpenExpenseEditor()
{
    const CRZTable* current = CurrentOrder();
    if (current == nullptr || !IsPositiveIntString(current->GetValue("id").str()))
        return;
    DialogOpenArgs args;
    args.newRecord = true;
    args.SetField("order_id", current->GetValue("id"));
    OpenFittedEditor("CRZTMSOrderExpensesDlg", 800, 600, args);
}

int CRZTMSOrderMgSubDlg::OnCommandId(int code, int id)
{
    // A button's command reaches the page from a key or a post too: its right is checked again.
    if (ToolRefused(Def()->tools, id))
        return 1;
    for (const OrderStateAction& action : kOrderStateActions) {
        if (static_cast<int>(action.id) == id) {
            PostOrdersInStates(action.path, action.states);
            return 1;
        }
    }
    switch (id) {
    case kCmdOrderActions:
        TrackMenuUnderButton(*this, kCmdOrderActions, [this](CMenu& menu) { return BuildContextMenu(menu); });
        return 1;
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdVerify:
    case kCmdMenuVerify:
        VerifyOrders();
        return 1;
    case kCmdUnverify:
    case kCmdMenuUnverify:
        UnverifySelected();
        return 1;
    case kCmdMenuConvertOrders:
        TranslateOrders();
        return 1;
    case kCmdStockIn:
    case kCmdMenuStockIn:
        CreateWarehouseOrder(true);
        return 1;
    case kCmdStockOut:
    case kCmdMenuStockOut:
        CreateWarehouseOrder(false);
        return 1;
    case kCmdAddIncome:
    case kCmdMenuAddIncome:
        OpenIncomeEditor();
        return 1;
    case kCmdAdd:
    case kCmdMenuAddExpense:
        OpenExpenseEditor();
        return 1;
    case kCmdInvalidate:
        InvalidateRejected();
        return 1;
    case kCmdMenuInvalidate:
        InvalidateCurrent(code, id);
        return 1;
    case kCmdDelete:
    case kCmdMenuDeleteOrder:
        DeleteRecord(code, id);
        return 1;
    case kCmdMenuView:
        ViewOrderInfo();
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}
