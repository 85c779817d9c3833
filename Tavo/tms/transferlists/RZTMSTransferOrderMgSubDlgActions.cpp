// The transfer order list's menus and its own batch actions: the row menu and the 回单管理
// drop-down by the rows' states, command routing with each command's right checked in the
// handler, freight recalculation over the query, batch tracks, clearing interface errors and
// the write-off and waybill openers.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/DocumentRowMenu.h"
#include "Tavo/tms/InterfaceErrors.h"
#include "Tavo/tms/services/TrackInfoDlg.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <mutex>
#include <string>

namespace
{

// Both menu builders call this before they load a menu, because LoadMenu and LoadedPopup look the
// entries up under the keys registered here. Each key gets one top-level popup, which is why the
// builders work on submenu 0.
void RegisterTransferMenus()
{
    // The flag is static, so the lambda runs for the first menu opened in the process and is
    // skipped afterwards, whichever page or builder comes first.
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem rows;
        rows.flags = MF_POPUP;
        rows.text = "中转记录";
        // The entries are greyed and removed by command id, not by position, so they can be
        // reordered here without touching BuildRowMenu. A new id also needs a route in OnCommandId
        // or the base class and, if it has a right, a row in kCommandRights.
        rows.items = {{MF_STRING, kCmdMenuInvalidateRecord, "作废", {}},
                      {MF_STRING, kCmdMenuDelete, "删除", {}},
                      separator,
                      {MF_STRING, kCmdMenuTrack, "运输跟踪", {}},
                      {MF_STRING, kCmdMenuConfirmArrival, "到货确认", {}},
                      {MF_STRING, kCmdMenuUndoArrival, "取消到货", {}},
                      separator,
                      {MF_STRING, kCmdMenuSignReceipt, "回单签收", {}},
                      {MF_STRING, kCmdMenuUnsignReceipt, "取消签收", {}},
                      {MF_STRING, kCmdMenuHandInReceipt, "回单交回", {}},
                      {MF_STRING, kCmdMenuCancelHandInReceipt, "取消交回", {}},
                      {MF_STRING, kCmdMenuRecoverReceipt, "回单收回", {}},
                      {MF_STRING, kCmdMenuCancelRecoverReceipt, "取消收回", {}},
                      separator,
                      {MF_STRING, kCmdMenuWriteOffArrivalCollect, "到付核销", {}},
                      {MF_STRING, kCmdMenuSettleCollect, "到付结清", {}},
                      {MF_STRING, kCmdMenuUnsettleCollect, "取消到付结清", {}},
                      {MF_STRING, kCmdMenuStatementCollectFreight, "代收运费核销", {}},
                      {MF_STRING, kCmdMenuSettleCollectFreight, "代收运费结清", {}},
                      {MF_STRING, kCmdMenuUnsettleCollectFreight, "取消代收运费结清", {}},
                      {MF_STRING, kCmdMenuListWriteOffCollectionFee, "代收货款核销", {}},
                      {MF_STRING, kCmdMenuListSettleCollectionFee, "代收货款结清", {}},
                      {MF_STRING, kCmdMenuListUnsettleCollectionFee, "取消代收货款结清", {}},
                      {MF_STRING, kCmdMenuWriteOffArrivalReceiptPay, "回付核销", {}},
                      {MF_STRING, kCmdMenuSettleReceiptPay, "回付结清", {}},
                      {MF_STRING, kCmdMenuUnsettleReceiptPay, "取消回付结清", {}},
                      separator,
                      {MF_STRING, kCmdMenuClearApiError, "清除接口错误", {}},
                      {MF_STRING, kCmdMenuViewWaybill, "查看运单", {}}};
        // The popup is moved into the registry call, so rows must not be read after this line; the
        // second menu starts from its own fresh item.
        RegisterMenuResource(CRZTMSTransferOrderMgSubDlg::kRowMenu, {std::move(rows)});
        MenuResourceItem receipts;
        receipts.flags = MF_POPUP;
        receipts.text = "中转回单";
        // These are the same six command ids as in the row menu, so one handler and one row of
        // rights serve both menus. Only the rules for enabling them differ between BuildRowMenu
        // and BuildReceiptMenu.
        receipts.items = {{MF_STRING, kCmdMenuSignReceipt, "回单签收", {}},
                          {MF_STRING, kCmdMenuUnsignReceipt, "取消签收", {}},
                          separator,
                          {MF_STRING, kCmdMenuHandInReceipt, "回单交回", {}},
                          {MF_STRING, kCmdMenuCancelHandInReceipt, "取消交回", {}},
                          separator,
                          {MF_STRING, kCmdMenuRecoverReceipt, "回单收回", {}},
                          {MF_STRING, kCmdMenuCancelRecoverReceipt, "取消收回", {}}};
        RegisterMenuResource(CRZTMSTransferOrderMgSubDlg::kReceiptMenu, {std::move(receipts)});
    });
}

// MF_BYCOMMAND makes the id the key, so separators and removed entries do not shift the target.
// MF_GRAYED blocks the choice as well as dimming the text.
void SetMenuEntry(CMenu* menu, UINT id, bool enabled)
{
    CMyDialog::EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// A record without a receipt state counts as "waiting", so a row that never had a receipt step can
// still be signed.
CString ReceiptStateOf(const CRZTable& record)
{
    const CString state = record.GetValue("receipt_state");
    return state.IsEmpty() ? CString("waiting") : state;
}

// Each rule pairs command ids with the right they need. A button and its menu twin stand in one
// rule, so neither offers a way round the other: kCmdDelete and kCmdMenuDelete both need
// rz_transfer_order_delete. OnCommandId checks this table before it runs anything, whatever the
// menus showed as enabled.
const CommandRightRule kCommandRights[] = {
    {{kCmdInvalidate, kCmdMenuInvalidateRecord}, {"rz_transfer_order_invalid"}},
    {{kCmdDelete, kCmdMenuDelete}, {"rz_transfer_order_delete"}},
    {{kCmdVerify}, {"rz_transfer_order_verify"}},
    {{kCmdUnverify}, {"rz_transfer_order_unverify"}},
    {{kCmdDepart}, {"rz_transfer_order_depart"}},
    {{kCmdUndepart}, {"rz_transfer_order_undepart"}},
    {{kCmdTrack, kCmdMenuTrack, kCmdBatchTrack}, {"track_new"}},
    {{kCmdConfirmArrival, kCmdMenuConfirmArrival}, {"rz_transfer_order_arrived"}},
    {{kCmdCancelArrival, kCmdMenuUndoArrival}, {"rz_transfer_order_unarrived"}},
    {{kCmdCalculateFees}, {"transfer_order_freight_calc"}},
    {{kCmdEnterFees, kCmdSaveFees}, {"rz_transfer_order_fee_update"}},
    {{kCmdMenuSignReceipt}, {"rz_transfer_order_receipt_signed"}},
    {{kCmdMenuUnsignReceipt}, {"rz_transfer_order_receipt_unsigned"}},
    {{kCmdMenuRecoverReceipt}, {"rz_transfer_order_receipt_recved"}},
    {{kCmdMenuCancelRecoverReceipt}, {"rz_transfer_order_receipt_unrecved"}},
    {{kCmdMenuHandInReceipt}, {"receipt_handed"}},
    {{kCmdMenuCancelHandInReceipt}, {"receipt_unhanded"}},
    {{kCmdMenuWriteOffArrivalCollect, kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuStatementCollectFreight,
      kCmdMenuListWriteOffCollectionFee},
     {"rz_transfer_order_verification_new"}},
    {{kCmdImportWorkbook}, {"rz_transfer_order_import"}},
};

} // namespace

// The entries follow the current row alone, even when others are ticked; BuildReceiptMenu is the
// one that weighs all acting rows. False means there is no current row or no menu to show.
bool CRZTMSTransferOrderMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterTransferMenus();
    const CRZTable* record = CurrentRow();
    if (record == nullptr || !menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    // The two names are the rights that kCommandRights asks for the same commands, so the menu and
    // the handler must be kept in agreement when a right is renamed.
    GreyDocumentMenuByState(popup, record->GetValue("transfer_order_state"), "rz_transfer_order_delete",
                            "rz_transfer_order_invalid");
    const CString receipt = record->GetValue("receipt_state");
    // The site decides where a signed receipt goes next. With state "signed" and site_type "dest",
    // 回单交回 is enabled and 回单收回 is grey; with "origin" it is the other way round, and 取消签收 is
    // enabled in both cases.
    const bool origin = record->GetValue("site_type") == "origin";
    SetMenuEntry(popup, kCmdMenuSignReceipt, receipt.IsEmpty() || receipt == "waiting");
    SetMenuEntry(popup, kCmdMenuUnsignReceipt, receipt == "signed");
    SetMenuEntry(popup, kCmdMenuHandInReceipt, !origin && receipt == "signed");
    SetMenuEntry(popup, kCmdMenuRecoverReceipt, origin && receipt == "signed");
    SetMenuEntry(popup, kCmdMenuCancelHandInReceipt, receipt == "handin");
    SetMenuEntry(popup, kCmdMenuCancelRecoverReceipt, receipt == "recved");
    // One right covers the write-offs of all four fees. Each SetupCloseMenu call ties a write-off,
    // settle and unsettle entry to its fee column: collect, c_collect, c_collection_fee and
    // receipt_pay. The record's single is_closed flag is passed to all four.
    if (HasPermission("rz_transfer_order_verification_new")) {
        const bool closed = record->GetValue("is_closed") == "1";
        SetupCloseMenu(m_tableName, popup, kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect,
                       kCmdMenuUnsettleCollect, record, "collect", closed);
        SetupCloseMenu(m_tableName, popup, kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight,
                       kCmdMenuUnsettleCollectFreight, record, "c_collect", closed);
        SetupCloseMenu(m_tableName, popup, kCmdMenuListWriteOffCollectionFee, kCmdMenuListSettleCollectionFee,
                       kCmdMenuListUnsettleCollectionFee, record, "c_collection_fee", closed);
        SetupCloseMenu(m_tableName, popup, kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuSettleReceiptPay,
                       kCmdMenuUnsettleReceiptPay, record, "receipt_pay", closed);
    } else {
        // A call takes three ids, so the fourth write-off entry needs a second call, filled up
        // with zeros.
        RemoveMenuItems(popup, kCmdMenuWriteOffArrivalCollect, kCmdMenuStatementCollectFreight,
                        kCmdMenuListWriteOffCollectionFee);
        RemoveMenuItems(popup, kCmdMenuWriteOffArrivalReceiptPay, 0, 0);
    }
    return true;
}

// The menu is built inside the callback, from the row that is current at that moment; the
// notification's own arguments are not used.
void CRZTMSTransferOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    TrackRowMenuAtCursor(this, [this](CMenu& menu) { return BuildRowMenu(menu); });
}

// Entries are enabled by counting the states of the acting rows. One fitting row is enough, so a
// mixed selection can enable opposite commands such as 回单签收 and 取消签收 together.
bool CRZTMSTransferOrderMgSubDlg::BuildReceiptMenu(CMenu& menu)
{
    RegisterTransferMenus();
    CMenu* popup = LoadedPopup(menu, kReceiptMenu);
    if (popup == nullptr)
        return false;
    // signedAtDest is a part of signedRows, so their difference is the signed rows at other sites.
    // Take one waiting row, one signed at "dest" and one signed at "origin": waiting is 1,
    // signedRows 2, signedAtDest 1 and the difference 1, which enables signing, unsigning and
    // recovery, and also handing in if the user has that right.
    int waiting = 0, signedRows = 0, signedAtDest = 0, handin = 0, recved = 0;
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        // A receipt whose fees are written off counts for nothing here.
        if (std::atoll(record.GetValue("is_receipt_verified").str().c_str()) != 0)
            return;
        const CString state = ReceiptStateOf(record);
        // The comparison yields 0 or 1, so it adds the row only when the state matches. A state
        // outside the four named here raises no counter.
        waiting += state == "waiting";
        if (state == "signed") {
            ++signedRows;
            signedAtDest += record.GetValue("site_type") == "dest";
        }
        handin += state == "handin";
        recved += state == "recved";
    });
    SetMenuEntry(popup, kCmdMenuSignReceipt, waiting > 0);
    SetMenuEntry(popup, kCmdMenuUnsignReceipt, signedRows > 0);
    // Handing in and its cancelling also look at the user's right here, so they are grey without
    // it; the other entries go by the counts, and OnCommandId checks their rights when chosen.
    SetMenuEntry(popup, kCmdMenuHandInReceipt, HasPermission("receipt_handed") && signedAtDest > 0);
    SetMenuEntry(popup, kCmdMenuCancelHandInReceipt, HasPermission("receipt_unhanded") && handin > 0);
    // Recovery takes receipts signed anywhere but at the destination, and also those already
    // handed in.
    SetMenuEntry(popup, kCmdMenuRecoverReceipt, signedRows - signedAtDest > 0 || handin > 0);
    SetMenuEntry(popup, kCmdMenuCancelRecoverReceipt, recved > 0);
    return true;
}

void CRZTMSTransferOrderMgSubDlg::ShowReceiptMenu()
{
    CMenu menu;
    if (!BuildReceiptMenu(menu))
        return;
    CRect button;
    if (const CControlItem* item = FindItemById(kCmdReceiptMenu); item != nullptr && item->window != nullptr)
        item->window->GetWindowRect(&button);
    // GetWindowRect gives screen coordinates, which the tracking call needs. One pixel below the
    // button's bottom edge makes the popup hang from it like a drop-down.
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), button.left, button.bottom + 1, this);
    // The popup belongs to the loaded menu, so the menu may be destroyed only after tracking has
    // returned.
    menu.DestroyMenu();
}

// Own commands are handled here and answered with 1; every other id goes on to CRZReceiptMgSubDlg,
// including the receipt, arrival and settle entries of the menus.
int CRZTMSTransferOrderMgSubDlg::OnCommandId(int code, int id)
{
    // A refused command also returns 1, which counts as handled, so it does not fall through to
    // the base class. The check sees the id as it came in, before menu ids are turned into button
    // ids below.
    if (!MayRunCommand(kCommandRights, id))
        return 1;
    switch (id) {
    case kCmdCalculateFees:
        RecalcFreight();
        return 1;
    case kCmdReceiptMenu:
        ShowReceiptMenu();
        return 1;
    case kCmdBatchTrack:
        BatchTrack();
        return 1;
    case kCmdMenuClearApiError:
        ClearInterfaceErrors();
        return 1;
    case kCmdMenuWriteOffArrivalCollect:
        OpenWriteOff("collect");
        return 1;
    case kCmdMenuWriteOffArrivalReceiptPay:
        OpenWriteOff("receipt_pay");
        return 1;
    case kCmdMenuViewWaybill:
        OnViewWaybill();
        return 1;
    case kCmdPrintList:
        PrintPreview(m_printType, CString());
        return 1;
    case kCmdMenuInvalidateRecord:
        // The menu's 作废 is the button's, over the ticked rows or the current one.
        return CRZReceiptMgSubDlg::OnCommandId(code, kCmdInvalidate);
    // DeleteRecord gets the button's id in place of the menu's, so both ways in lead to the same
    // deletion.
    case kCmdMenuDelete:
        DeleteRecord(code, kCmdDelete);
        return 1;
    // The base class is given the button's id, so the menu entry needs no tracking code of its
    // own. Batch tracking is separate and goes to BatchTrack.
    case kCmdMenuTrack:
        return CRZReceiptMgSubDlg::OnCommandId(code, kCmdTrack);
    default:
        return CRZReceiptMgSubDlg::OnCommandId(code, id);
    }
}

// This acts on every order that meets the query conditions, not on the ticked rows, hence the
// question before anything is sent.
void CRZTMSTransferOrderMgSubDlg::RecalcFreight()
{
    CAPPParamItem params;
    // A result of 0 means the conditions could not be collected, and the command ends without
    // asking or posting.
    if (CollectQueryParams(&params) == 0)
        return;
    // The page id only chooses the noun in the question: one page class serves the outsourced,
    // own-branch and general transfer lists.
    const int pageId = HostPageId();
    const char* what = pageId == kOutsourcedPage  ? "外包记录"
                       : pageId == kOwnBranchPage ? "自营记录"
                                                  : "中转单";
    const std::string question = std::string("您确认要对满足条件的") + what + "进行费用重新计算吗？";
    if (AskYesNo(question.c_str()) != 1)
        return;
    params.SetChildValue("strict", "1");
    (void)PostSave("/api/calcRZTransferOrderFreight", m_mainListName, &params, 0);
}

// One dialog is filled in once and its entries are written as a track for each ticked order, all
// in a single request.
void CRZTMSTransferOrderMgSubDlg::BatchTrack()
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    // Ticks are required: a merely current row does not count, and with nothing ticked the dialog
    // does not open.
    if (grid == nullptr || grid->GetCheckedCount() == 0)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 320, 400);
    // Confirm mode on a new record: the dialog only collects the type, time and text, and its
    // fields take input (without the new-record flag they stayed read-only).
    args.mode = 1;
    args.newRecord = true;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CTrackInfoDlg", args);
    // The cast gives null both for a failed creation and for a dialog of another class. The
    // pointer is only borrowed: made owns the dialog and must live until the loop below has read
    // its fields.
    auto* track = dynamic_cast<CTrackInfoDlg*>(made.get());
    if (track == nullptr || track->DoModal() != IDOK)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const CDialogEnvironment& session = DialogEnvironment();
    // Positions run over the rows the grid shows, and GetRowId turns each into the row id that the
    // data and tick lookups expect.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        // A ticked row whose id is empty or "0" is passed over, since the track would have no
        // order to belong to.
        if (record == nullptr || !IsRowTicked(*grid, rowId) ||
            !IsPositiveIntString(record->GetValue("id").str()))
            continue;
        // The items differ only in order_id; department, user, text, time and type repeat in each
        // one.
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("department_id", session.GetCurrentDepartmentId().str());
        item->AddChild("order_id", record->GetValue("id").str());
        item->AddChild("order_type", "transfer");
        // Without a session the names are sent as empty strings and the track is still posted.
        item->AddChild("op", theSession != nullptr ? theSession->userName.str() : std::string());
        item->AddChild("op_name", theSession != nullptr ? theSession->employeeName.str() : std::string());
        item->AddChild("descr", track->m_descr.str());
        item->AddChild("op_time", track->m_opTime.str());
        item->AddChild("op_type", track->m_opType.str());
    }
    // If every ticked row was passed over, no request goes out.
    if (!items->children.empty())
        (void)PostSave("/api/insertTrack", "Track", &request, 0);
}

void CRZTMSTransferOrderMgSubDlg::ClearInterfaceErrors()
{
    ClearRowInterfaceErrors(*this, "transfer_order_id", "中转单", "/api/clearTSOrderIFError");
}

// The argument is the fee column to write off. OnCommandId passes "collect" and "receipt_pay";
// without a current row nothing opens.
void CRZTMSTransferOrderMgSubDlg::OpenWriteOff(const char* fee)
{
    if (const CRZTable* record = CurrentRow())
        OpenVerificationDlg(record, fee);
}

void CRZTMSTransferOrderMgSubDlg::OnViewWaybill()
{
    // The current row is asked for only when the list has a grid, so a page without one ends at
    // the null check below.
    const CRZTable* record = GridOfList(FindItem(m_mainListName)) != nullptr ? CurrentRow() : nullptr;
    // An order that has no waybill, with shipping_order_id empty or "0", opens nothing.
    if (record == nullptr || !IsPositiveIntString(record->GetValue("shipping_order_id").str()))
        return;
    OpenShippingOrderDlg(3, record->GetValue("shipping_order_id"), record->GetValue("department_id"),
                         CString());
}
