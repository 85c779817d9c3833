// The documents behind a double-clicked cell, the statement editors, the other costs of a
// waybill and the notes of a waybill or dispatch row. Every dialog here is modal and opens
// through the dialog factory.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

namespace
{

using StatementOpener = void (CRZMainClientSubDlg::*)(int, const CString&);

// Links a page table with the member function that opens its statement editor. OpenStatementOfRow
// searches the array below, so supporting another table takes one more entry and an opener with
// the same signature.
struct StatementEditor {
    const char* table;
    StatementOpener opener;
};

// The statement editor a "statement_number" cell opens, by the page's table.
constexpr StatementEditor kStatementEditors[] = {
    {"RZ_DISTRIBUTION_FEE", &CRZMainClientSubDlg::OpenDistributionStatementDlg},
    {"RZ_DRAYAGE_ORDER", &CRZMainClientSubDlg::OpenDrayageStatementDlg},
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", &CRZMainClientSubDlg::OpenDrayageV1StatementDlg},
    {"RZ_SHIPPING_ORDER", &CRZMainClientSubDlg::OpenShippingOrderStatementDlg},
    {"RZ_TRANSFER_ORDER", &CRZMainClientSubDlg::OpenTransferStatementDlg},
    {"RZ_TRANSPORT_ORDER", &CRZMainClientSubDlg::OpenTransportStatementDlg},
};

// A waybill row's waybill: its "shipping_order_id", else its own "id".
CString WaybillIdOf(const CRZTable& row)
{
    // The fallback id is returned untested, so the result can still be one that names no waybill;
    // OpenOtherCostList checks it before opening.
    const CString id = row.GetValue("shipping_order_id");
    return CRZMainClientSubDlg::IsPositiveId(id) ? id : row.GetValue("id");
}

// The tables whose notes are kept under a waybill, as SetNoteTarget uses it.
bool IsWaybillTable(const CString& table)
{
    return table == "RZ_SHIPPING_ORDER" || table == "RZ_SHIPPING_ORDER_RECEIPT";
}

} // namespace

// Handles a double-click on a cell. The cell parameter packs column and row id, and the column's
// name decides which document opens. Whatever is not handled here ends in the base class, so a
// branch sets handled only when it has dealt with the click.
void CRZMainClientSubDlg::OpenRow(WPARAM cell, LPARAM listId)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGridOf(list);
    ColumnInfo* column = grid ? grid->GetColumn(GridParamColumn(static_cast<LPARAM>(cell))) : nullptr;
    const CRZTable* row = grid ? grid->GetItemData(GridParamRowId(static_cast<LPARAM>(cell))) : nullptr;
    // Without a known column or a row record there is nothing to decide by, so the base class gets
    // the click.
    if (!column || !column->m_item || !row) {
        CMyDialog::OpenRow(cell, listId);
        return;
    }
    const CString& name = column->m_item->name;
    bool handled = false;
    if (name == "uc") {
        handled = std::atoi(row->GetValue("uc")) > 0;
    } else if (name == "damaged_count") {
        OpenDamageList();
        handled = true;
    } else if (name == "note_count") {
        // Works on the current row of the main list, not on the row read above, and counts as
        // handled even if no dialog opens.
        ShowOrderNotes();
        handled = true;
    } else if (name == "other_cost") {
        handled = m_tableName == "RZ_SHIPPING_ORDER";
        if (handled)
            OpenOtherCostList();
    } else if (name == "wio_number") {
        const CString type = row->GetValue("order_type");
        // Both conditions must hold: a positive warehouse order id and a type of "purchase" or
        // "sales". A purchase opens as "in" and a sale as "out"; any other type goes to the base
        // class.
        handled = IsPositiveId(row->GetValue("wms_order_id")) && (type == "purchase" || type == "sales");
        if (handled)
            OpenWmsOrderDlg(3, type == "purchase" ? "in" : "out", "", "");
    } else if (name == "bill_number" || name == "s_number") {
        if (IsOneOf(m_tableName, {"RZ_JOURNAL", "WMS_ORDER", "RZ_VERIFICATION_LIST"})) {
            // Returns at once because OpenDocumentByNumber calls the base class itself where
            // needed; going on to the end would pass the same click on twice.
            OpenDocumentByNumber(*row, name == "s_number", cell, listId);
            return;
        }
    } else if (name == "number") {
        // Both tables reach the waybill through shipping_order_id. A drayage goods row passes its
        // own site, a damage row the login department in the site's place.
        const CString waybill = row->GetValue("shipping_order_id");
        if (m_tableName == "RZ_DRAYAGE_ORDER_RELATE_GOODS" && IsPositiveId(waybill)) {
            OpenShippingOrderDlg(3, waybill, "", row->GetValue("site_id"));
            handled = true;
        } else if (m_tableName == "RZ_DAMAGED" && IsPositiveId(waybill)) {
            OpenShippingOrderDlg(3, waybill, "", DialogEnvironment().GetLoginDepartmentId());
            handled = true;
        }
    } else if (name == "order_number") {
        // The table test comes first, so no order is opened from an "order_number" cell of another
        // page.
        handled = m_tableName == "RZ_DAMAGED" && OpenOrderOfDamage(*row);
    } else if (name == "statement_number") {
        handled = OpenStatementOfRow(*row);
    }
    if (!handled)
        CMyDialog::OpenRow(cell, listId);
}

// Opens the order a damage record belongs to. False means the type is unknown or the id is not
// positive, and OpenRow then falls back to the base class.
bool CRZMainClientSubDlg::OpenOrderOfDamage(const CRZTable& row)
{
    const CString type = row.GetValue("order_type");
    const CString id = row.GetValue("order_id");
    if (IsOneOf(type, {"drayage_order", "pickup_order", "delivery_order"})) {
        if (!IsPositiveId(id))
            return false;
        // Three order types share the drayage editor: "pickup_order" opens as "pickup", while
        // "drayage_order" and "delivery_order" both open as "delivery".
        OpenDrayageOrderDlg(type == "pickup_order" ? "pickup" : "delivery", id);
        return true;
    }
    if (type == "transport_order") {
        if (!IsPositiveId(id))
            return false;
        OpenTransportOrderDlg("ltll", id);
        return true;
    }
    if (type == "transfer_order" && IsPositiveId(id)) {
        OpenTransferOrderDlg("transfer", id);
        return true;
    }
    return false;
}

// True only if the row has a positive statement_id and the page's table has an entry in
// kStatementEditors. Mode 3 makes the opener load that statement, since OpenStatementDlg treats 1
// alone as new.
bool CRZMainClientSubDlg::OpenStatementOfRow(const CRZTable& row)
{
    const CString id = row.GetValue("statement_id");
    if (!IsPositiveId(id))
        return false;
    for (const StatementEditor& editor : kStatementEditors) {
        if (m_tableName == editor.table) {
            (this->*editor.opener)(3, id);
            return true;
        }
    }
    return false;
}

// Opens a document known by its number. A waybill with a positive id opens directly; otherwise the
// user picks from the documents found for the number, and the kind decides the editor. cell and
// listId are carried along for the fallback to the base class.
void CRZMainClientSubDlg::OpenDocumentByNumber(const CRZTable& row, bool waybillNumber, WPARAM cell,
                                               LPARAM listId)
{
    const CString number = row.GetValue(waybillNumber ? "s_number" : "bill_number");
    // A waybill number implies its kind; a bill number needs the row's bill_type to say what it
    // refers to.
    const CString kind = waybillNumber ? CString("shipping_order") : row.GetValue("bill_type");
    const CString waybill = row.GetValue("shipping_order_id");
    if (IsPositiveId(waybill) && kind == "shipping_order") {
        OpenShippingOrderDlg(3, waybill, "", "");
        return;
    }
    // With no number or no kind the selection dialog would have nothing to search by.
    if (number.IsEmpty() || kind.IsEmpty()) {
        CMyDialog::OpenRow(cell, listId);
        return;
    }
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 400;
    args.SetField("bill_number", number);
    args.SetField("bill_type", kind);
    args.SetField("department_id", CString(JoinedDepartmentIds()));
    CRZTable chosen;
    // Leaving the dialog in any way other than IDOK opens nothing, and the base class is not
    // called either.
    if (OpenDialogModal("CRZOrderListByNumberDlg", args, &chosen) != IDOK)
        return;
    const CString id = chosen.GetValue("id");
    if (!IsPositiveId(id))
        return;
    const CString type = chosen.GetValue("transport_type");
    // The editor follows the kind from the clicked row, while id and transport type come from the
    // chosen one. "distribution" opens the waybill editor as well; a kind not named here opens
    // nothing.
    if (kind == "shipping_order" || kind == "distribution")
        OpenShippingOrderDlg(3, id, chosen.GetValue("department_id"), "");
    else if (kind == "transfer_order")
        OpenTransferOrderDlg(type, id);
    else if (kind == "transport_order")
        OpenTransportOrderDlg(type, id);
    else if (IsOneOf(kind, {"drayage_order", "pickup_order", "delivery_order", "drayage_p", "drayage_d"}))
        OpenDrayageOrderDlg(type, id);
}

// Runs a statement editor modally. Mode 1 starts a new statement and ignores statementId; any
// other mode passes it as "id".
void CRZMainClientSubDlg::OpenStatementDlg(const char* className, int mode, const CString& statementId,
                                           int width, int height)
{
    DialogOpenArgs args = FittedOpenArgs(*this, width, height);
    if (mode == 1)
        args.newRecord = true;
    else
        args.SetField("id", statementId);
    std::unique_ptr<CMyDialog> editor = CreateDialogByName(className, args);
    if (!editor)
        return;
    // Set between creation and DoModal, so that the editor knows its page from the moment it runs.
    editor->m_ownerPage = this;
    (void)editor->DoModal();
    // A window that outlives the modal loop is destroyed here, before the unique_ptr deletes the
    // dialog object at the end of the method.
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}

// This opener and the five after it differ only in dialog class and size. They are called through
// kStatementEditors, so their parameters must keep matching StatementOpener.
void CRZMainClientSubDlg::OpenDistributionStatementDlg(int mode, const CString& statementId)
{
    OpenStatementDlg("CRZFinanceDistributionStatementDlg", mode, statementId, kCmdPreviousPage, 780);
}

void CRZMainClientSubDlg::OpenDrayageStatementDlg(int mode, const CString& statementId)
{
    OpenStatementDlg("CRZFinanceDrayageOrderStatementDlg", mode, statementId, kCmdPreviousPage, 780);
}

void CRZMainClientSubDlg::OpenDrayageV1StatementDlg(int mode, const CString& statementId)
{
    OpenStatementDlg("CRZFinanceDrayageV1StatementDlg", mode, statementId, 1200, 740);
}

void CRZMainClientSubDlg::OpenShippingOrderStatementDlg(int mode, const CString& statementId)
{
    OpenStatementDlg("CRZFinanceShippingOrderStatementDlg", mode, statementId, kCmdPreviousPage, 780);
}

void CRZMainClientSubDlg::OpenTransferStatementDlg(int mode, const CString& statementId)
{
    OpenStatementDlg("CRZFinanceTransferOrderStatementDlg", mode, statementId, kCmdPreviousPage, 780);
}

void CRZMainClientSubDlg::OpenTransportStatementDlg(int mode, const CString& statementId)
{
    OpenStatementDlg("CRZFinanceTransportOrderStatementDlg", mode, statementId, kCmdPreviousPage, 780);
}

// Uses the current row of the main list and opens nothing when there is none or it leads to no
// positive waybill id.
void CRZMainClientSubDlg::OpenOtherCostList()
{
    const CRZTable* row = CurrentListRow();
    if (!row)
        return;
    const CString waybill = WaybillIdOf(*row);
    if (!IsPositiveId(waybill))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1000, 700);
    args.SetField("id", waybill);
    (void)OpenDialogModal("CRZTMSShippingOrderOtherCostListDlg", args);
}

// Fills in which note table and which document the note dialogs work on. False means the page's
// table has no notes here; args is then unchanged and the callers open no dialog.
bool CRZMainClientSubDlg::SetNoteTarget(const CRZTable& row, DialogOpenArgs& args) const
{
    if (IsWaybillTable(m_tableName)) {
        // A receipt row's own "id" is the receipt's; its notes are those of its waybill.
        args.SetField("table_name", "RZ_SHIPPING_ORDER_NOTE");
        args.SetField("shipping_order_id", WaybillIdOf(row));
        return true;
    }
    if (m_tableName == "DISPATCH") {
        args.SetField("table_name", "DISPATCH_NOTE");
        // A dispatch row is the document itself, so its own id is used without the waybill
        // fallback.
        args.SetField("dispatch_id", row.GetValue("id"));
        return true;
    }
    return false;
}

// Opens the note dialog for a new note on the current row. The mode is not used.
void CRZMainClientSubDlg::AddOrderNote(int /*mode*/)
{
    const CRZTable* row = CurrentListRow();
    if (!row)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 500;
    args.height = 400;
    args.newRecord = true;
    if (SetNoteTarget(*row, args))
        (void)OpenDialogModal("CRZOrderNoteDlg", args);
}

// Lists the notes of the current row, with the same target as AddOrderNote. It is reached from the
// view command and from a double-click on a "note_count" cell.
void CRZMainClientSubDlg::ShowOrderNotes()
{
    const CRZTable* row = CurrentListRow();
    if (!row)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 900, 700);
    if (SetNoteTarget(*row, args))
        (void)OpenDialogModal("CRZOrderNoteListDlg", args);
}
