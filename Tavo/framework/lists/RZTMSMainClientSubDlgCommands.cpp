// The command dispatch of the transport list pages and the small operations that live in it:
// fee entry, direct delivery, cancel of a self-pickup, the tracking page and the read-only views.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/system/Shell.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstring>
#include <string>

namespace
{

// The scheme and host of an http or https address ("https://host:port"); empty for others.
std::string WebOrigin(const std::string& url)
{
    std::string::size_type start = 0;
    if (url.rfind("http://", 0) == 0)
        start = 7;
    else if (url.rfind("https://", 0) == 0)
        start = 8;
    else
        return {};
    // An address with nothing behind the host gives npos here, and substr then returns it whole.
    // That is what lets OpenWebHostPage compare a bare host with its own origin.
    const std::string::size_type end = url.find_first_of("/?#", start);
    if (end == start)
        return {};
    return url.substr(0, end);
}

} // namespace

// Returns 1 once a command is dealt with, which includes a refused one and one that finds no row
// or the wrong table. Ids without a case go on to the list-page base. A new case that should still
// reach the base has to call it itself, because returning 1 ends the dispatch here.
int CRZTMSMainClientSubDlg::OnCommandId(int code, int id)
{
    // The commands run here come from a def's buttons too: their rights are checked before.
    if (const ListPageDef* def = Def(); def != nullptr && ToolRefused(def->tools, id))
        return 1;
    // Several commands are shared between pages, and the table decides what they mean. On T orders
    // some open their own dialogs, while elsewhere the same id takes another path or does nothing.
    const bool tOrderPage = m_tableName == "RZ_T_ORDER";
    switch (id) {
    case kCmdEnterFees:
        EnterFeeEntry();
        return 1;
    case kCmdSaveFees:
        LeaveFeeEntry();
        return 1;
    case kCmdDepart:
    case kCmdMenuDepart:
        DepartRows();
        return 1;
    case kCmdUndepart:
    case kCmdMenuUndepart:
        UndepartRows();
        return 1;
    case kCmdConfirmArrival:
    case kCmdMenuConfirmArrival:
        // Ticked rows win over the current row: with none ticked the current row alone is
        // confirmed, with one or more the batch variant runs, even for a single tick. Without a
        // list or grid the command ends quietly.
        if (CControlItem* list = MainListWithGrid()) {
            if (GridOfList(list)->GetCheckedCount() < 1)
                ConfirmArrivalOfCurrentRow();
            else
                ConfirmArrivalOfCheckedRows();
        }
        return 1;
    case kCmdCancelArrival:
    case kCmdMenuUndoArrival:
    case kCmdMenuCancelArrival:
        // The same choice between current row and ticked rows as for confirming an arrival.
        if (CControlItem* list = MainListWithGrid()) {
            if (GridOfList(list)->GetCheckedCount() < 1)
                CancelArrivalOfCurrentRow();
            else
                CancelArrivalOfCheckedRows();
        }
        return 1;
    case kCmdDirectTransport:
        OpenDispatchTransport(true);
        return 1;
    case kCmdLessThanTruckload:
        OpenDispatchTransport(false);
        return 1;
    case kCmdBatchTransfer:
    case kCmdBatchOutsource:
    case kCmdBatchSelfOperate:
    case kCmdMenuBatchOutsource:
    case kCmdMenuBatchSelfOperate:
        OpenBatchTransfer(id);
        return 1;
    case kCmdRollOver:
        EditDrayageOrder(1, 9);
        return 1;
    case kCmdPickUp:
    case kCmdMenuPickUp:
    case kCmdDeliver:
    case kCmdMenuDeliver:
        // On T orders pickup passes "p" and delivery "d" to the simple transport dialog. Other
        // pages open a drayage order, whose kind depends on the button pressed.
        if (tOrderPage)
            OpenTransportSimpleDlg(id == kCmdPickUp || id == kCmdMenuPickUp ? "p" : "d");
        else
            OpenDrayageCommand(id);
        return 1;
    case kCmdSecondPickUp:
    case kCmdMenuSecondPickUp:
    case kCmdSecondDelivery:
    case kCmdMenuSecondDelivery:
        OpenDrayageCommand(id);
        return 1;
    case kCmdMenuDispatch:
        if (tOrderPage)
            OpenTransportSimpleDlg("m");
        return 1;
    // Mode 1 asks for a new document and the second argument is its kind. The first and second leg
    // of each pair are neighbours: 5 and 6 for transfer, 15 and 16 for outsourcing, 17 and 18 for
    // self-operation.
    case kCmdTransfer:
        EditTransferOrder(1, 5);
        return 1;
    case kCmdSecondTransfer:
    case kCmdMenuSecondTransfer:
        EditTransferOrder(1, 6);
        return 1;
    case kCmdOutsource:
        EditTransferOrder(1, 15);
        return 1;
    case kCmdSecondOutsource:
    case kCmdMenuSecondOutsource:
        EditTransferOrder(1, 16);
        return 1;
    case kCmdSelfOperate:
        EditTransferOrder(1, 17);
        return 1;
    case kCmdSecondSelfOperate:
    case kCmdMenuSecondSelfOperate:
        EditTransferOrder(1, 18);
        return 1;
    case kCmdMenuDispatchBill:
        EditDispatchBill(1, 8);
        return 1;
    case kCmdRebate:
        if (tOrderPage)
            EditTOrderIncome(1);
        return 1;
    case kCmdAddExpense:
    case kCmdMenuAddExpense:
        if (tOrderPage)
            EditTOrderExpense(1);
        return 1;
    case kCmdMenuWaybillExpense:
        if (m_tableName == "RZ_SHIPPING_ORDER")
            EditWaybillExpense(1);
        return 1;
    case kCmdMenuOtherCosts:
        OpenOtherCostList();
        return 1;
    case kCmdMenuDifference:
        EditDifference(1);
        return 1;
    case kCmdSetDirectDelivery:
    case kCmdMenuSetDirectDelivery:
        SetDirectDelivery(true);
        return 1;
    case kCmdCancelDirectDelivery:
    case kCmdMenuCancelDirectDelivery:
        SetDirectDelivery(false);
        return 1;
    case kCmdCustomerPickUp:
    case kCmdMenuCustomerPickUp:
        CustomerPickup(1);
        return 1;
    case kCmdCancelCustomerPickUp:
    case kCmdMenuCancelCustomerPickUp:
        CancelCustomerPickup();
        return 1;
    case kCmdPickUpInfo:
    case kCmdMenuPickUpInfo:
        ShowPickupInfo();
        return 1;
    case kCmdTrack:
    case kCmdMenuTrack:
        ShowTrackingByTable();
        return 1;
    case kCmdMenuTrackRecords:
    case kCmdMenuTransportTrackRecords:
        ShowPageTrackRecords();
        return 1;
    case kCmdMenuTrackingPage:
        OpenTrackingPage();
        return 1;
    case kCmdView:
    case kCmdMenuView:
        ViewByTable();
        return 1;
    // The menu entries share the path of Enter or a double click, so the row opens the same way
    // from all of them.
    case kCmdMenuOpenRecord:
    case kCmdMenuOpenRow:
        OnListActivate(0, 0);
        return 1;
    case kCmdMenuInvalidateRecord:
        InvalidateCurrent(0, 0);
        return 1;
    case kCmdMenuDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdMenuInvoiceOrder:
        return 1;
    case kCmdMenuDrayageDocuments:
        ShowDrayageDocuments();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

// ---- fee entry ----

void CRZTMSMainClientSubDlg::EnterFeeEntry()
{
    // The grid is opened for typing first, then the flag is set, and the buttons are refreshed
    // last so that they are judged in the new mode.
    if (CControlItem* list = FindItem(m_mainListName); list && !m_mainListName.IsEmpty())
        item_windows::Enable(*list, TRUE);
    m_feeEntryMode = 1;
    UpdateButtons();
}

void CRZTMSMainClientSubDlg::LeaveFeeEntry()
{
    // Starts at 1 so that a table without a saver below leaves the mode directly. The savers
    // replace it with their own answer.
    int left = 1;
    if (m_tableName == "RZ_TRANSFER_ORDER")
        left = SaveTransferOrderEdits();
    else if (m_tableName == "RZ_DISTRIBUTION_FEE")
        left = SaveDistributionFeeEdits();
    else if (m_tableName == "RZ_TRANSPORT_RELATE_ORDER")
        left = SaveTransportFeeEdits();
    else if (m_tableName == "RZ_T_ORDER")
        left = SaveTOrderWeightEdits();
    else if (m_tableName == "RZ_T_ORDER_TASK")
        left = SaveOrderTaskFeeEdits();
    else if (CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName))
        item_windows::Enable(*list,
                             FALSE); // nothing to save, but the cells go back to read-only all the same
    // A saver's 0 keeps the page in fee entry: the flag stays 1 and the buttons are not refreshed,
    // so the user can go on editing and try again.
    if (!left)
        return;
    m_feeEntryMode = 0;
    UpdateButtons();
}

// ---- small operations on rows ----

void CRZTMSMainClientSubDlg::SetDirectDelivery(bool direct)
{
    // The two is_direct values are opposites: setting passes "1" and then "0", cancelling passes
    // "0" and then "1". Both directions share one service path.
    PostSelectedIds("/api/setRZDistributionDirect", "is_direct", direct ? "1" : "0", "is_direct",
                    direct ? "0" : "1", nullptr);
}

void CRZTMSMainClientSubDlg::CancelCustomerPickup()
{
    // Works on the current row and ignores ticks, unlike the direct-delivery commands, which post
    // the selected ids.
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    // Any answer other than 1 leaves the waybill as it is.
    if (AskYesNo("您确认要取消该运单的【自提】吗？") != 1)
        return;
    const CString id = row->GetValue("id");
    // A row without a positive id names no waybill.
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    // The request nests one item under items and carries the user's current department beside the
    // waybill id.
    CAPPParamItem* item = params.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    // Distribution-centre pages cancel through a service path of their own. The rest of the
    // request is the same for both.
    PostSave(m_dcMode ? "/api/untakeDCSOrder" : "/api/untakeRZSOrder", m_mainListName, &params, 0);
}

void CRZTMSMainClientSubDlg::ShowPickupInfo()
{
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    // Opens at the given 800 by 600, not fitted to the screen as the drayage list below is.
    DialogOpenArgs args = DialogArgs(800, 600, false);
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZTMSCustomerPickupDlg", args);
}

void CRZTMSMainClientSubDlg::ShowDrayageDocuments()
{
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    DialogOpenArgs args = DialogArgs(1200, 700, true);
    // The row's id travels as transport_order_id because the dialog lists the drayage documents of
    // that order; it is not the id of a drayage document.
    args.SetField("transport_order_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZTMSDrayageOrderListDlg", args);
}

void CRZTMSMainClientSubDlg::ShowTrackingByTable()
{
    // Transport orders have their own tracking dialog; the other tables share one and differ in
    // the order type passed. A table not named here shows nothing.
    if (m_tableName == "RZ_TRANSPORT_ORDER")
        ShowTransportTracking();
    else if (m_tableName == "RZ_TRANSFER_ORDER")
        ShowTrackRecords("transfer");
    else if (m_tableName == "RZ_TRANSPORT")
        ShowTrackRecords("ts");
    else if (m_tableName == "RZ_T_ORDER_TASK")
        ShowTrackRecords("task");
    else if (m_tableName == "RZ_SHIPPING_ORDER")
        ShowTrackRecords("s_order");
}

void CRZTMSMainClientSubDlg::OpenTrackingPage()
{
    const CRZTable* row = CurrentRow();
    if (!row || m_trackingPagePrefix.IsEmpty())
        return;
    // The number comes from the server: it travels as one query value, and the address goes
    // only to the web host the installation names.
    const std::string prefix = m_trackingPagePrefix.str();
    const std::string origin = WebOrigin(prefix);
    if (origin.empty() || origin != WebOrigin(ConfiguredWebHost().str()))
        return;
    // The prefix ends in "gn=", so the number is appended directly. It is encoded because a raw
    // "&" or "#" in it would end the value early.
    const std::string url = prefix + UrlEncode(row->GetValue("global_number").str());
    (void)ShellExecute(GetSafeHwnd(), "open", url.c_str(), nullptr, nullptr, SW_SHOW);
}

void CRZTMSMainClientSubDlg::OpenWebHostPage(const char* pathAndKey, const CString& value)
{
    const std::string host = ConfiguredWebHost().str();
    // Only the configured web host, and the value from the server only as one query value.
    if (host.empty() || WebOrigin(host) != host)
        return;
    const std::string url = host + pathAndKey + UrlEncode(value.str());
    (void)ShellExecute(GetSafeHwnd(), "open", url.c_str(), nullptr, nullptr, SW_SHOW);
}

void CRZTMSMainClientSubDlg::ViewByTable()
{
    // Four waybill-related tables share one view. Dispatch bills open in their editor with mode 3,
    // which means the current row, and kind 7. Other tables open nothing.
    const CString& table = m_tableName;
    if (table == "RZ_SHIPPING_ORDER" || table == "RZ_SHIPPING_ORDER_RECEIPT" ||
        table == "RZ_DISTRIBUTION_FINANCE" || table == "RZ_DISTRIBUTION_FEE")
        ShowShippingOrderInfo("");
    else if (table == "DISPATCH")
        ViewDispatchInfo();
    else if (table == "RZ_TMS_DISPATCH")
        EditDispatchBill(3, 7);
    else if (table == "RZ_ORDER")
        ViewOrderInfo();
}

// ---- openers of the commands ----

void CRZTMSMainClientSubDlg::OpenDispatchTransport(bool through)
{
    // In a department of the V_DIRECT business type both commands open the direct transport order,
    // and through has no effect.
    if (DialogEnvironment().GetDepartmentBusinessType() == "V_DIRECT")
        EditDirectTransportOrder(1);
    else
        EditTransportOrder(1, through ? 1 : 0);
}

void CRZTMSMainClientSubDlg::OpenDrayageCommand(int command)
{
    // The transport-round buttons carry the same ids as the drayage ones; their names tell them
    // apart, and the menu twins have no item.
    struct DrayageCommand {
        // The button id and its menu twin, which lead to the same entry.
        int ids[2];
        const char* roundButton;
        int roundKind;
        int kind;
    };
    static constexpr DrayageCommand kCommands[] = {
        {{kCmdPickUp, kCmdMenuPickUp}, "transport_round_pickup", 11, 1},
        {{kCmdSecondPickUp, kCmdMenuSecondPickUp}, "transport_round_pickup_2", 12, 2},
        {{kCmdDeliver, kCmdMenuDeliver}, "transport_round_delivery", 13, 3},
        {{kCmdSecondDelivery, kCmdMenuSecondDelivery}, "transport_round_delivery_2", 14, 4},
    };
    // Null for a menu command, which therefore gets the plain kind.
    const CControlItem* pressed = FindItemById(command);
    for (const DrayageCommand& entry : kCommands) {
        if (entry.ids[0] != command && entry.ids[1] != command)
            continue;
        // The delivery id from the item "transport_round_delivery" gives kind 13; from any other
        // item, or from the menu, it gives kind 3.
        const bool round = pressed && pressed->name == entry.roundButton;
        EditDrayageOrder(1, round ? entry.roundKind : entry.kind);
        return;
    }
}

void CRZTMSMainClientSubDlg::OpenTransportSimpleDlg(const char* legKind)
{
    // The row's id is sent as order_id, so the dialog makes sense for T orders alone, whichever
    // caller gets here.
    if (m_tableName != "RZ_T_ORDER")
        return;
    const CRZTable* row = CurrentRow();
    if (!row)
        return;
    DialogOpenArgs args = DialogArgs(1100, 700, false);
    // A null leg kind is sent as empty text.
    args.SetField("t_t", legKind ? legKind : "");
    args.SetField("order_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZTMSTransportSimpleDlg", args);
}

void CRZTMSMainClientSubDlg::OpenLineDlg(int mode)
{
    OpenRecordDialog("CLineInfoDlg", 600, 520, mode);
}

void CRZTMSMainClientSubDlg::ViewDispatchInfo()
{
    // Mode 0 opens the current row's record, and nothing opens without a row.
    OpenRecordDialog("CRZFleetDispatchInfoDlg", 1024, 700, 0);
}

void CRZTMSMainClientSubDlg::ViewOrderInfo()
{
    OpenRecordDialog("CRZTMSOrderMainInfoDlg", 1024, 800, 0);
}
