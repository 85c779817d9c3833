// The transport order list's row menu by the current order's state, command routing with each
// command's right checked in the handler (a menu entry needs the right of its button), a new
// order in the editor the branch uses, the tracking pages, clearing interface errors and the
// agent-invoicing openers.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderMgSubDlg.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/CommandRights.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/DocumentRowMenu.h"
#include "Tavo/tms/InterfaceErrors.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

void RegisterTransportOrderMenu()
{
    RegisterPopupMenuRows(CRZTMSTransportOrderMgSubDlg::kRowMenu, "运输单",
                          {{kCmdMenuOpenRow, "查看"},
                           {kCmdMenuCurrentPosition, "查看当前位置"},
                           {kCmdMenuTrackRoute, "查看轨迹"},
                           {kCmdMenuInvoiceOrder, "查看代开票信息"},
                           {kCmdMenuDrayageDocuments, "查看提送货信息"},
                           kPopupMenuSeparator,
                           {kCmdMenuTrack, "运输跟踪"},
                           {kCmdMenuTrackRecords, "跟踪记录"},
                           kPopupMenuSeparator,
                           {kCmdMenuConfirmArrival, "到货确认"},
                           {kCmdMenuUndoArrival, "取消到货"},
                           kPopupMenuSeparator,
                           {kCmdMenuSignReceipt, "回单签收"},
                           {kCmdMenuUnsignReceipt, "取消签收"},
                           {kCmdMenuHandInReceipt, "回单交回"},
                           {kCmdMenuCancelHandInReceipt, "取消交回"},
                           {kCmdMenuRecoverReceipt, "回单收回"},
                           {kCmdMenuCancelRecoverReceipt, "取消收回"},
                           kPopupMenuSeparator,
                           {kCmdMenuInvalidateRecord, "作废"},
                           {kCmdMenuDelete, "删除"},
                           kPopupMenuSeparator,
                           {kCmdMenuClearApiError, "清除接口错误"}});
}

// The row menu's entries and the commands without a button of the page; the buttons' rights are
// the page's def's.
const CommandRightRule kTransportCommandRights[] = {
    {{kCmdMenuInvalidateRecord}, {"rz_transport_order_invalid"}},
    {{kCmdMenuDelete}, {"rz_transport_order_delete"}},
    {{kCmdMenuTrack}, {"track_new"}},
    {{kCmdMenuConfirmArrival}, {"rz_transport_order_arrived"}},
    {{kCmdMenuUndoArrival}, {"rz_transport_order_unarrived"}},
    {{kCmdImportWorkbook}, {"rz_transport_order_import"}},
    {{kCmdAddInvoice}, {"invoice_order_new"}},
    {{kCmdUploadPictures}, {"invoice_order_receipt_upload"}},
    {{kCmdSettleInvoices}, {"invoice_order_settlement"}},
};

} // namespace

bool CRZTMSTransportOrderMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterTransportOrderMenu();
    const CRZTable* record = CurrentRow();
    if (record == nullptr || !menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    // Receipts belong to the waybills, not to the truck's order.
    for (UINT id : {32914u, 32916u, 33114u, 33115u, 32915u, 32917u})
        (void)popup->RemoveMenu(id, MF_BYCOMMAND);
    // Their group's separators would now stand side by side.
    for (UINT pos = 1; pos < popup->GetMenuItemCount(); ++pos) {
        const bool separator = (popup->GetMenuState(pos, MF_BYPOSITION) & MF_SEPARATOR) != 0;
        if (separator && (popup->GetMenuState(pos - 1, MF_BYPOSITION) & MF_SEPARATOR) != 0)
            (void)popup->RemoveMenu(pos--, MF_BYPOSITION);
    }
    GreyDocumentMenuByState(popup, record->GetValue(m_stateField), "rz_transport_order_delete",
                            "rz_transport_order_invalid");
    // An entry the user may not use is never offered.
    for (UINT id : {32801u, 32803u})
        if (!MayRunCommand(kTransportCommandRights, static_cast<int>(id)))
            CMyDialog::EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    return true;
}

void CRZTMSTransportOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    TrackRowMenuAtCursor(this, [this](CMenu& menu) { return BuildRowMenu(menu); });
}

int CRZTMSTransportOrderMgSubDlg::OnCommandId(int code, int id)
{
    if (ToolRefused(Def()->tools, id) || !MayRunCommand(kTransportCommandRights, id))
        return 1;
    switch (id) {
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdMenuTrackRoute:
    case kCmdMenuCurrentPosition:
        OpenTrackingOfCurrent(id == kCmdMenuCurrentPosition);
        return 1;
    case kCmdMenuClearApiError:
        ClearInterfaceErrors();
        return 1;
    case kCmdMenuInvoiceOrder:
        OpenInvoiceOrderDlg(3);
        return 1;
    case kCmdAddInvoice:
        OpenInvoiceOrderDlg(1);
        return 1;
    case kCmdUploadPictures:
        OpenInvoiceReceiptUpload();
        return 1;
    case kCmdSettleInvoices:
        SettleInvoices();
        return 1;
    case kCmdMenuDelete:
        DeleteRecord(code, kCmdDelete);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZTMSTransportOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (!HasPermission("rz_transport_order_new"))
        return;
    if (DialogEnvironment().GetDepartmentBusinessType() == "V_DIRECT")
        EditDirectTransportOrder(1);
    else
        EditTransportOrder(1, 0);
}

void CRZTMSTransportOrderMgSubDlg::OpenTrackingOfCurrent(bool position)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    OpenWebHostPage(position ? kPositionPage : kTrackPage, row->GetValue("id"));
}

void CRZTMSTransportOrderMgSubDlg::ClearInterfaceErrors()
{
    ClearRowInterfaceErrors(*this, "transport_order_id", "运输单", "/api/clearTransportOrderIFError");
}

void CRZTMSTransportOrderMgSubDlg::OpenInvoiceOrderDlg(int mode)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    const CString invoice = row->GetValue("inv_state");
    DialogOpenArgs args = SizedOpenArgs(this, 600, 640);
    args.mode = mode != 3 && invoice.IsEmpty() ? 1 : 3;
    args.SetField("id", row->GetValue("id"));
    args.SetField("throuth", row->GetValue("transport_type") == "throuth" ? "1" : "0");
    args.SetField("inv_state", invoice);
    (void)OpenDialogModal("CInvoiceOrderDlg", args);
}

void CRZTMSTransportOrderMgSubDlg::OpenInvoiceReceiptUpload()
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 600, 640);
    args.SetField("id", row->GetValue("id"));
    args.SetField("inv_state", row->GetValue("inv_state"));
    (void)OpenDialogModal("CInvoiceOrderUploadReceiptDlg", args);
}

void CRZTMSTransportOrderMgSubDlg::SettleInvoices()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& record, bool) {
        if (record.GetValue("inv_state") == "3" &&
            std::atoll(record.GetValue("inv_receipt").str().c_str()) >= 1)
            items->AddObject("item")->AddChild("id", record.GetValue("id").str());
    });
    if (!items->children.empty())
        (void)PostSave("/api/v1/invoice/order/settlement", m_mainListName, &request, 0);
}
